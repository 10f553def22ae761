#include "platform/platform.h"

#include <algorithm>

namespace zel {

int ScriptedMessages::MsgBox(const std::string& text, int style, const std::string& title) {
    asked_.push_back({text, title, style});
    if (!answers_.empty()) {
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    }
    switch (style & 7) {
        case kOkCancel:
            return kResOk;
        case kAbortRetryIgnore:
            return kResAbort;
        case kYesNoCancel:
        case kYesNo:
            return kResYes;
        case kRetryCancel:
            return kResRetry;
        default:
            return kResOk;
    }
}

std::optional<std::string> ScriptedMessages::InputBox(const std::string& prompt,
                                                      const std::string& title,
                                                      const std::string& defaultText) {
    prompts_.push_back({prompt, title, 0});
    if (!inputs_.empty()) {
        auto a = inputs_.front();
        inputs_.pop_front();
        return a;
    }
    return defaultText;
}

int ScriptedMessages::InfoYesNoBox(const std::string& question, int buttons,
                                   const std::string& title, const std::string& yes,
                                   const std::string& no) {
    questions_.push_back({question, buttons, title, yes, no});
    if (!answers_.empty()) {
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    }
    return kResYes;
}

void ScriptedMessages::Clear() {
    answers_.clear();
    questions_.clear();
    inputs_.clear();
    asked_.clear();
    prompts_.clear();
}

std::string MemorySettings::Read(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
    auto s = data_.find(section);
    if (s == data_.end()) return defaultValue;
    auto k = s->second.find(key);
    return k == s->second.end() ? defaultValue : k->second;
}

void MemorySettings::Save(const std::string& section, const std::string& key,
                          const std::string& value) {
    data_[section][key] = value;
}

void MemorySettings::DeleteKey(const std::string& section, const std::string& key) {
    auto s = data_.find(section);
    if (s == data_.end()) return;
    s->second.erase(key);
    if (s->second.empty()) data_.erase(s);
}

void MemorySettings::DeleteSection(const std::string& section) { data_.erase(section); }

std::vector<std::pair<std::string, std::string>> MemorySettings::GetAll(
    const std::string& section) const {
    std::vector<std::pair<std::string, std::string>> out;
    auto s = data_.find(section);
    if (s != data_.end()) out.assign(s->second.begin(), s->second.end());
    return out;
}

bool MemorySettings::Has(const std::string& section, const std::string& key) const {
    auto s = data_.find(section);
    return s != data_.end() && s->second.count(key) > 0;
}

void ScriptedFileDialogs::QueueAnswer(std::optional<std::string> path) {
    answers_.push_back({std::move(path), 0});
}

void ScriptedFileDialogs::QueueAnswer(std::string path, int filterIndex) {
    answers_.push_back({std::move(path), filterIndex});
}

std::optional<std::string> ScriptedFileDialogs::Choose(const FileDialogRequest& request) {
    auto a = ChooseWithFilter(request);
    if (!a) return std::nullopt;
    return a->path;
}

std::optional<FileDialogAnswer> ScriptedFileDialogs::ChooseWithFilter(
    const FileDialogRequest& request) {
    asked_.push_back(request);
    if (answers_.empty()) return std::nullopt;
    auto a = answers_.front();
    answers_.pop_front();
    if (!a.path) return std::nullopt;
    return FileDialogAnswer{*a.path, a.filterIndex > 0 ? a.filterIndex : request.filterIndex};
}

namespace {

// Never destroyed: objects with static lifetime (the report's print engine)
// still save their settings while the program exits.
PlatformServices& Current() {
    static auto* services = new PlatformServices;
    return *services;
}

PlatformServices Fresh() {
    return {std::make_shared<ScriptedMessages>(),    std::make_shared<MemorySettings>(),
            std::make_shared<ScriptedFileDialogs>(), std::make_shared<CountingPump>(),
            std::make_shared<RecordingDesktop>(),    std::make_shared<FixedPitchMetrics>(),
            std::make_shared<ScriptedPrintOutput>(), std::make_shared<ScriptedTimers>()};
}

PlatformServices& Ensure() {
    auto& s = Current();
    if (!s.messages) s = Fresh();
    return s;
}

}  // namespace

void Platform::Install(const PlatformServices& services) {
    auto& s = Ensure();
    if (services.messages) s.messages = services.messages;
    if (services.settings) s.settings = services.settings;
    if (services.fileDialogs) s.fileDialogs = services.fileDialogs;
    if (services.events) s.events = services.events;
    if (services.desktop) s.desktop = services.desktop;
    if (services.fontMetrics) s.fontMetrics = services.fontMetrics;
    if (services.printOutput) s.printOutput = services.printOutput;
    if (services.timers) s.timers = services.timers;
}

void Platform::Reset() { Current() = Fresh(); }

PlatformServices Platform::Installed() { return Ensure(); }

MessageService& Platform::Messages() { return *Ensure().messages; }
SettingsStore& Platform::Settings() { return *Ensure().settings; }
FileDialogService& Platform::FileDialogs() { return *Ensure().fileDialogs; }
EventPump& Platform::Events() { return *Ensure().events; }
DesktopService& Platform::Desktop() { return *Ensure().desktop; }
FontMetricsService& Platform::FontMetrics() { return *Ensure().fontMetrics; }
PrintOutputService& Platform::PrintOutput() { return *Ensure().printOutput; }
TimerService& Platform::Timers() { return *Ensure().timers; }

}  // namespace zel
