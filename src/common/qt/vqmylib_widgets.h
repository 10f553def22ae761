// Utility members that work on windows and controls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QWidget;

namespace zel::VQmyLib {

// Index of the first entry equal to the text, which becomes the selected
// one; -1 (selection unchanged) when there is none.
int ListBoxIndex(QListWidget* list, const std::string& text);
int ListBoxIndex(QComboBox* combo, const std::string& text);

// Clears the list and adds the fields of the text up to the first empty one.
void SetAddItem(QListWidget* list, const std::string& text, const std::string& separator = ";");

// Whether a top-level window of that object name is open (any case).
bool IsLoaded(const std::string& windowName);

// The desktop's work area in form units (1/1440 inch).
void DeskTopArea(int32_t& left, int32_t& right, int32_t& top, int32_t& bottom, int32_t& width,
                 int32_t& height);

// The 1-based column of a fixed-pitch text at x (form units) for a font size.
int GetChrPos(int32_t x, int charSize, QWidget* form);

// Shows the text in red in the label; with hold the text stays five seconds
// (events go on) and is then cleared. The label's colour is restored.
void MsgLabelShow(const std::string& text, QLabel* label, bool hold);
// The hold of MsgLabelShow: five seconds of the real clock with events
// going on. Tests replace it so that nothing waits.
std::function<void(QLabel* label)>& MsgLabelHold();

}  // namespace zel::VQmyLib
