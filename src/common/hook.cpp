#include "common/hook.h"

#include <algorithm>

namespace zel {

namespace {

// Never destroyed: hooks that are static objects leave it while the
// program exits, in any order.
std::vector<const HookBase*>& Registry() {
    static auto* hooks = new std::vector<const HookBase*>;
    return *hooks;
}

}  // namespace

HookBase::HookBase(const char* name, HookFill fill, const char* file)
    : name_(name), fill_(fill), file_(file) {
    Registry().push_back(this);
}

HookBase::~HookBase() { std::erase(Registry(), this); }

std::vector<const HookBase*> AllHooks() { return Registry(); }

}  // namespace zel
