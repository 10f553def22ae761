// A routine the window puts into a piece of editor state (to be told of a
// change, to move the focus). It is wiring, not state: two states compare
// equal whatever their links.
#pragma once

#include <functional>

namespace zel {

template <class Sig>
struct WindowLink : std::function<Sig> {
    using std::function<Sig>::function;
    using std::function<Sig>::operator=;
    bool operator==(const WindowLink&) const { return true; }
};

}  // namespace zel
