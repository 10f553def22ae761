// The toolbar pictures of the main window, drawn at run time: a short
// label on a tinted button face, one per button key.
#pragma once

#include <QIcon>
#include <QSize>
#include <string>

namespace zel {

QIcon ToolbarIcon(const std::string& key, QSize size);

}  // namespace zel
