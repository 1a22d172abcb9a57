/*
 * Carries one planned mistake through a replay. The factories fix its scope and target; Makes and
 * Step count what the replay asks, and Void and Settled read those counters. They are never reset,
 * so each replay needs a fresh plan.
 */
#include "practice/plan.h"

#include <cstdlib>

namespace schriftlich {

Plan Plan::Always(Mistake mistake) {
    Plan plan;
    plan.scope_ = Scope::Always;
    plan.mistake_ = mistake;
    return plan;
}

Plan Plan::Within(Mistake mistake, int region) {
    Plan plan;
    plan.scope_ = Scope::Within;
    plan.mistake_ = mistake;
    plan.region_ = region;
    return plan;
}

Plan Plan::Once(Mistake mistake, int index) {
    Plan plan;
    plan.scope_ = Scope::Once;
    plan.mistake_ = mistake;
    plan.index_ = index;
    return plan;
}

Plan Plan::Slip(int index, int delta) {
    Plan plan;
    plan.scope_ = Scope::Slip;
    plan.mistake_ = Mistake::FactError;
    plan.index_ = index;
    plan.delta_ = delta;
    return plan;
}

// Only questions about the planned mistake are counted, so an index means opportunities of that
// mistake alone.
bool Plan::Makes(Mistake mistake, int region) {
    if (mistake != mistake_ || scope_ == Scope::Right || scope_ == Scope::Slip) return false;
    const int index = seen_++;
    if (region + 1 > regions_) regions_ = region + 1;
    bool makes = false;
    switch (scope_) {
    case Scope::Always:
        makes = true;
        break;
    case Scope::Within:
        makes = region == region_;
        break;
    case Scope::Once:
        makes = index == index_;
        break;
    case Scope::Right:
    case Scope::Slip:
        break;
    }
    if (makes && firstMadeAt_ < 0) firstMadeAt_ = steps_;
    made_ = made_ || makes;
    return makes;
}

std::int64_t Plan::Step(const Fact& fact, std::int64_t largestSlip) {
    const int index = steps_++;
    // Only the plan without a mistake records facts; a position in that list is the index to give
    // Slip.
    if (scope_ == Scope::Right) facts_.push_back(fact);
    if (scope_ != Scope::Slip || index != index_) return fact.result;
    if (std::llabs(delta_) > largestSlip) void_ = true;
    made_ = true;
    slipped_ = fact;
    slippedTo_ = fact.result + delta_;
    return slippedTo_;
}

// Being unmade makes a plan void only if it had something to change.
bool Plan::Void() const {
    return void_ || (scope_ != Scope::Right && !made_);
}

bool Plan::Settled() const {
    switch (scope_) {
    case Scope::Right:
    case Scope::Always:
    case Scope::Within:
        return true;
    case Scope::Once:
        // Index 2 is settled after the third question, when seen_ is 3.
        return seen_ > index_;
    case Scope::Slip:
        return steps_ > index_;
    }
    return true;
}

} // namespace schriftlich
