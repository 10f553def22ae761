// A scope whose messages go nowhere.
#pragma once

#include <memory>

namespace zel {

class VQError;

// While it lives, messages go to a collector of their own that is dropped
// unshown: a check that runs a calculation again only for its own answer
// neither repeats the command's messages nor opens a window of its own.
class ErrQuietScope {
public:
    ErrQuietScope();
    ~ErrQuietScope();
    ErrQuietScope(const ErrQuietScope&) = delete;
    ErrQuietScope& operator=(const ErrQuietScope&) = delete;

private:
    std::unique_ptr<VQError> kept_;
};

}  // namespace zel
