// The event pump (DoEvents) and opening documents with the desktop's program.
#pragma once

#include <string>
#include <vector>

namespace zel {

class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void DoEvents() = 0;
    // The busy pointer (hourglass) over a window turned on or off; calls
    // pair up, and the pointer is normal again once every on has its off.
    virtual void BusyPointer(const void* window, bool on) = 0;
};

class CountingPump : public EventPump {
public:
    void DoEvents() override { ++calls; }
    void BusyPointer(const void* window, bool on) override {
        busy.push_back({window, on});
        depth += on ? 1 : -1;
    }
    int calls = 0;
    struct Busy {
        const void* window;
        bool on;
    };
    std::vector<Busy> busy;
    int depth = 0;  // ons not yet turned off
};

class DesktopService {
public:
    virtual ~DesktopService() = default;
    // Opens a file or web address with the desktop's default program.
    virtual bool OpenDocument(const std::string& pathOrUrl) = 0;
};

class RecordingDesktop : public DesktopService {
public:
    bool OpenDocument(const std::string& pathOrUrl) override {
        opened.push_back(pathOrUrl);
        return result;
    }
    std::vector<std::string> opened;
    bool result = true;
};

}  // namespace zel
