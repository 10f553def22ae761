#!/usr/bin/python3
"""Reads a DXF drawing with ezdxf, strictly, audits it and prints what it
found as one line of JSON (tests compare it with what they wrote)."""
import json
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1], errors="strict")
auditor = doc.audit()
found = {
    "version": doc.dxfversion,
    "encoding": doc.encoding,
    "errors": [str(e.message) for e in auditor.errors],
    "layers": [layer.dxf.name for layer in doc.layers],
    "entities": [],
}
for e in doc.modelspace():
    d = {"type": e.dxftype(), "layer": e.dxf.layer,
         "linetype": e.dxf.get("linetype", ""), "color": e.dxf.get("color", 256)}
    if d["type"] == "LINE":
        d["at"] = [e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y]
    elif d["type"] == "CIRCLE":
        d["at"] = [e.dxf.center.x, e.dxf.center.y, e.dxf.radius]
    elif d["type"] == "TEXT":
        d["at"] = [e.dxf.insert.x, e.dxf.insert.y, e.dxf.height, e.dxf.rotation]
        d["text"] = e.dxf.text
    found["entities"].append(d)
print(json.dumps(found))
