/*
 * Keeps one process-wide list of the live hooks: construction appends a hook, destruction removes
 * it, and a snapshot walks the list to save what each holds.
 */
#include "common/hook.h"

#include <algorithm>

namespace zel {

namespace {

// Never destroyed: hooks that are static objects leave it while the
// program exits, in any order.
std::vector<HookBase*>& Registry() {
    static auto* hooks = new std::vector<HookBase*>;
    return *hooks;
}

unsigned long& Serials() {
    // Only ever counts up, so no number returns after its hook dies; the first hook gets 1.
    static unsigned long last = 0;
    return last;
}

}  // namespace

HookBase::HookBase(const char* name, HookFill fill, const char* file)
    : name_(name), fill_(fill), file_(file), serial_(++Serials()) {
    Registry().push_back(this);
}

HookBase::~HookBase() { std::erase(Registry(), this); }

std::vector<const HookBase*> AllHooks() { return {Registry().begin(), Registry().end()}; }

HookSnapshot::HookSnapshot() {
    for (HookBase* h : Registry()) kept_.push_back({h, h->Serial(), h->Keeper()});
}

void HookSnapshot::Restore() const {
    const auto& alive = Registry();
    // The address is looked up before k.hook is read, since a dead hook's pointer dangles.
    for (const Kept& k : kept_)
        if (std::find(alive.begin(), alive.end(), k.hook) != alive.end() &&
            k.hook->Serial() == k.serial)
            k.restore();
}

}  // namespace zel
