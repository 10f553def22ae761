// Qt implementations of the platform services.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/platform.h"

class QWidget;

namespace zel {

QString ToQ(const std::string& s);
std::string FromQ(const QString& s);

// A click on a window that a box keeps blocked is not lost without a sign:
// the box comes to the front with the bell. `eventType` and `message` as a
// native event filter receives them; true when the sign was given.
bool BlockedClickSign(const QByteArray& eventType, void* message);
// Watches the display's clicks for the rule above (once; X displays only).
void BlockedClickSignInstall();
// How many signs were given, for tests.
int BlockedClickSigns();

class QtMessages : public MessageService {
public:
    int MsgBox(const std::string& text, int style, const std::string& title) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    int InfoYesNoBox(const std::string& question, int buttons, const std::string& title,
                     const std::string& yes, const std::string& no) override;
};

// QSettings in INI format under the application's title:
// ~/.config/ZEL-WOOD3/ZEL-WOOD3.ini
class QtSettingsStore : public SettingsStore {
public:
    std::string Read(const std::string& section, const std::string& key,
                     const std::string& defaultValue) const override;
    void Save(const std::string& section, const std::string& key,
              const std::string& value) override;
    void DeleteKey(const std::string& section, const std::string& key) override;
    void DeleteSection(const std::string& section) override;
    std::vector<std::pair<std::string, std::string>> GetAll(
        const std::string& section) const override;
    bool Has(const std::string& section, const std::string& key) const override;
    static QString FilePath();
};

class QtFileDialogs : public FileDialogService {
public:
    std::optional<std::string> Choose(const FileDialogRequest& request) override;
    std::optional<FileDialogAnswer> ChooseWithFilter(const FileDialogRequest& request) override;
    // "説明|*.a;*.b|..." -> "説明 (*.a *.b);;..."
    static QString ToQtFilter(const std::string& filter);
};

class QtEventPump : public EventPump {
public:
    void DoEvents() override;
    void BusyPointer(const void* window, bool on) override;

private:
    int busyDepth_ = 0;
};

class QtDesktop : public DesktopService {
public:
    bool OpenDocument(const std::string& pathOrUrl) override;
};

// Installs the Qt implementations of the services (the executable calls this
// at start-up); the print output comes with InstallQtPrintOutput (print/qt).
void InstallQtPlatform();

}  // namespace zel
