// Key and leave checks of edit boxes, as the old forms' KeyPress and
// Validate events made them.
#pragma once

#include <functional>

class QChar;
class QWidget;

namespace zel {

// The comma key is dropped with the message of CommaKeyCheck (line and text
// boxes), and so is a pasted or dropped text holding a comma.
void CommaKeyRefuse(QWidget* box);
// Typed characters that `allow` refuses are dropped; every accepted one
// (backspace included) calls `accepted`.
void KeyFilterInstall(QWidget* box, std::function<bool(QChar)> allow,
                      std::function<void()> accepted);
// On leaving the box `check` runs; false puts the focus back into the box.
void LeaveCheckInstall(QWidget* box, std::function<bool()> check);

}  // namespace zel
