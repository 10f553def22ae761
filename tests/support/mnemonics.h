// Keyboard mnemonics (Alt+letter) of a window: two controls that can be on
// the screen together must not answer the same letter.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>
#include <utility>
#include <vector>

namespace zel::test {

struct Mnemonic {
    QString text;
    QKeySequence key;
    // The tab pages the control sits on (outermost first).
    std::vector<std::pair<const QTabWidget*, int>> pages;
};

// The tab page `w` is, when it is one.
inline std::pair<const QTabWidget*, int> TabPageOf(const QWidget* w) {
    auto* stack = qobject_cast<const QStackedWidget*>(w->parentWidget());
    auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
    return {tabs, tabs ? tabs->indexOf(const_cast<QWidget*>(w)) : -1};
}

// Shown in the window when its tab page is chosen; the pages on the way.
inline bool ReachableIn(const QWidget* w, const QWidget* window,
                        std::vector<std::pair<const QTabWidget*, int>>& pages) {
    for (const QWidget* a = w; a && a != window; a = a->parentWidget()) {
        const auto page = TabPageOf(a);
        if (page.first) {
            if (page.second < 0 || !page.first->isTabVisible(page.second)) return false;
            pages.insert(pages.begin(), page);
            continue;
        }
        if (a->isHidden()) return false;
    }
    return true;
}

inline std::vector<Mnemonic> WindowMnemonics(QWidget* window) {
    std::vector<Mnemonic> out;
    auto add = [&](const QString& text, std::vector<std::pair<const QTabWidget*, int>> pages) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) out.push_back({text, key, std::move(pages)});
    };
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        std::vector<std::pair<const QTabWidget*, int>> pages;
        if (!ReachableIn(bar, window, pages)) continue;
        for (QAction* a : bar->actions())
            if (a->isVisible() && !a->isSeparator()) add(a->text(), pages);
    }
    for (QWidget* w : window->findChildren<QWidget*>()) {
        std::vector<std::pair<const QTabWidget*, int>> pages;
        if (!ReachableIn(w, window, pages)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            add(b->text(), pages);
        } else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) {
            add(l->text(), pages);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // A frame's letter takes the focus into it.
            add(g->title(), pages);
        } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i)) add(t->tabText(i), pages);
        }
    }
    return out;
}

// Pairs of texts that answer one letter while both can be shown.
inline std::vector<std::pair<QString, QString>> MnemonicClashes(QWidget* window) {
    const std::vector<Mnemonic> all = WindowMnemonics(window);
    auto together = [](const Mnemonic& a, const Mnemonic& b) {
        for (const auto& [tabs, page] : a.pages)
            for (const auto& [otherTabs, otherPage] : b.pages)
                if (tabs == otherTabs && page != otherPage) return false;
        return true;
    };
    std::vector<std::pair<QString, QString>> clashes;
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            if (all[i].key == all[j].key && together(all[i], all[j]))
                clashes.emplace_back(all[i].text, all[j].text);
    return clashes;
}

inline QString ClashText(const std::vector<std::pair<QString, QString>>& clashes) {
    QString s;
    for (const auto& [a, b] : clashes) s += a + " / " + b + "\n";
    return s;
}

}  // namespace zel::test
