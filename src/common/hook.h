// A hook: a routine of a higher area that a lower area calls through a
// variable the higher area fills. Every hook registers itself by name, so
// that a test can start the program's own wiring and find any hook that the
// start-up leaves empty.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zel {

// Who fills a hook, and when.
enum class HookFill {
    kStartup,   // the program's start-up, before the main window opens
    kPrintJob,  // the print engine, while one of its jobs is open
    kPending,   // the owner has not landed yet: stays empty until it does
};

class HookBase {
public:
    HookBase(const char* name, HookFill fill, const char* file);
    virtual ~HookBase();
    HookBase(const HookBase&) = delete;
    HookBase& operator=(const HookBase&) = delete;

    const char* Name() const { return name_; }
    HookFill Fill() const { return fill_; }
    // The header that declares the hook.
    const char* File() const { return file_; }
    virtual bool Installed() const = 0;
    // A routine that puts back what the hook holds now.
    virtual std::function<void()> Keeper() = 0;
    // Tells this hook from one created later at the same address.
    unsigned long Serial() const { return serial_; }

private:
    const char* name_;
    HookFill fill_;
    const char* file_;
    unsigned long serial_;
};

// Every hook of the program that is alive now.
std::vector<const HookBase*> AllHooks();

// What every hook alive now holds; Restore puts it back, leaving out the
// hooks that have died since. A test that installs the program's wiring
// leaves the process as it found it.
class HookSnapshot {
public:
    HookSnapshot();
    void Restore() const;

private:
    struct Kept {
        const HookBase* hook;
        unsigned long serial;
        std::function<void()> restore;
    };
    std::vector<Kept> kept_;
};

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> : public HookBase {
public:
    using Function = std::function<R(Args...)>;

    // The file of the declaration; __builtin_FILE rather than
    // std::source_location, which clang 14 (the fuzz build) cannot compile.
    explicit Hook(const char* name, HookFill fill = HookFill::kStartup,
                  const char* file = __builtin_FILE())
        : HookBase(name, fill, file) {}

    Hook& operator=(Function f) {
        f_ = std::move(f);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(f_); }
    bool Installed() const override { return static_cast<bool>(f_); }
    std::function<void()> Keeper() override {
        return [this, f = f_] { f_ = f; };
    }
    R operator()(Args... args) const { return f_(std::forward<Args>(args)...); }
    const Function& Get() const { return f_; }

private:
    Function f_;
};

}  // namespace zel
