// The independent reader of the DXF drawings the tests write: ezdxf under
// the system's Python (tests/support/dxf_check.py). A missing module fails
// the check; it is never skipped.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <string>
#include <vector>

#include "test_support.h"

namespace zel::test {

struct DxfEntityRead {
    std::string type, layer, linetype, text;
    int color = 256;         // 256: by layer
    std::vector<double> at;  // LINE x1 y1 x2 y2, CIRCLE x y r, TEXT x y height angle
};

struct DxfReadBack {
    bool ok = false;
    std::string failure;  // the reader's own output when it did not read
    std::string version, encoding;
    std::vector<std::string> errors, layers;
    std::vector<DxfEntityRead> entities;

    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const DxfEntityRead& e : entities)
            if (e.type == "TEXT") t.push_back(e.text);
        return t;
    }
    bool HasLayer(const std::string& name) const {
        for (const std::string& l : layers)
            if (l == name) return true;
        return false;
    }
};

inline DxfReadBack EzdxfRead(const std::string& path) {
    DxfReadBack r;
    const std::string script = std::string(ZEL_TEST_DATA) + "/../support/dxf_check.py";
    const std::string cmd = "/usr/bin/python3 '" + script + "' '" + path + "' 2>&1";
    std::FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) {
        r.failure = "python3 did not start";
        return r;
    }
    std::string out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int status = ::pclose(p);
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(out), &err);
    if (status != 0 || err.error != QJsonParseError::NoError || !doc.isObject()) {
        r.failure = out;
        return r;
    }
    const QJsonObject o = doc.object();
    r.ok = true;
    r.version = o["version"].toString().toStdString();
    r.encoding = o["encoding"].toString().toStdString();
    for (const auto& v : o["errors"].toArray()) r.errors.push_back(v.toString().toStdString());
    for (const auto& v : o["layers"].toArray()) r.layers.push_back(v.toString().toStdString());
    for (const auto& v : o["entities"].toArray()) {
        const QJsonObject e = v.toObject();
        DxfEntityRead d;
        d.type = e["type"].toString().toStdString();
        d.layer = e["layer"].toString().toStdString();
        d.linetype = e["linetype"].toString().toStdString();
        d.color = e["color"].toInt();
        d.text = e["text"].toString().toStdString();
        for (const auto& a : e["at"].toArray()) d.at.push_back(a.toDouble());
        r.entities.push_back(std::move(d));
    }
    return r;
}

// The check every written drawing passes: read strictly, audited without
// errors, and the entities and texts that were written read back.
inline DxfReadBack ExpectEzdxfReads(const std::string& path, size_t entities,
                                    const std::vector<std::string>& texts = {}) {
    DxfReadBack r = EzdxfRead(path);
    EXPECT_TRUE(r.ok) << path << " not read by ezdxf:\n" << r.failure;
    if (!r.ok) return r;
    EXPECT_EQ(r.version, "AC1009");
    EXPECT_EQ(r.encoding, "cp932");
    for (const std::string& e : r.errors) ADD_FAILURE() << "audit: " << e;
    EXPECT_EQ(r.entities.size(), entities);
    EXPECT_EQ(r.Texts(), texts);
    return r;
}

}  // namespace zel::test
