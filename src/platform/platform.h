// The process-wide set of platform services. The program installs the Qt
// implementations at start-up; tests install scripted ones. Until something
// is installed, the in-memory implementations answer.
#pragma once

#include <memory>

#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/msgbox.h"
#include "platform/print_output.h"
#include "platform/settings.h"
#include "platform/timer.h"

namespace zel {

struct PlatformServices {
    std::shared_ptr<MessageService> messages;
    std::shared_ptr<SettingsStore> settings;
    std::shared_ptr<FileDialogService> fileDialogs;
    std::shared_ptr<EventPump> events;
    std::shared_ptr<DesktopService> desktop;
    std::shared_ptr<FontMetricsService> fontMetrics = nullptr;
    std::shared_ptr<PrintOutputService> printOutput = nullptr;
    std::shared_ptr<TimerService> timers = nullptr;
};

class Platform {
public:
    // Installs the given services; a null member keeps the current one.
    static void Install(const PlatformServices& services);
    // Back to fresh in-memory services (tests call this between cases).
    static void Reset();
    // The services installed now (to install them again later).
    static PlatformServices Installed();

    static MessageService& Messages();
    static SettingsStore& Settings();
    static FileDialogService& FileDialogs();
    static EventPump& Events();
    static DesktopService& Desktop();
    static FontMetricsService& FontMetrics();
    static PrintOutputService& PrintOutput();
    static TimerService& Timers();
};

// Short forms used all over the program.
inline int MsgBox(const std::string& text, int style = kOkOnly, const std::string& title = "") {
    return Platform::Messages().MsgBox(text, style, title);
}
inline void DoEvents() { Platform::Events().DoEvents(); }

// The busy pointer over a window (null: the main window) for as long as the
// object lives, normal again on every way out.
class BusyPointerScope {
public:
    explicit BusyPointerScope(const void* window) : window_(window) {
        Platform::Events().BusyPointer(window_, true);
    }
    ~BusyPointerScope() { Platform::Events().BusyPointer(window_, false); }
    BusyPointerScope(const BusyPointerScope&) = delete;
    BusyPointerScope& operator=(const BusyPointerScope&) = delete;

private:
    const void* window_;
};

}  // namespace zel
