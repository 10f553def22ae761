// Hands the open project's loads and conditions to the load tracing and the
// input checks, which may not reach the document themselves: call before a
// command traces loads or runs the checks.
#pragma once

namespace zel {

class VQdezeDado;

// Fills the tracing context (general items, live loads, snow and pitch
// conditions, condition V4), the foundation's share of the work-file
// writers and the input-check context from the document.
void LoadContextsFromDocument(VQdezeDado& doc);

}  // namespace zel
