#pragma once

#include "practice/mistake.h"

#include <array>
#include <cstdint>
#include <vector>

namespace schriftlich {

// One basic step of a written method: the numbers it combines, with the
// operator between them, and its right result ("7 · 8 + 2 = 58" is {'*', {7,
// 8, 2}}: a product, plus the carry). Kept as plain numbers, so a replay can
// name every step without building text.
struct Fact {
    char sign =
        '+'; // '+', '-' (first minus the rest), '*' (first times second, plus the rest), ':'
    std::array<std::int64_t, 12> terms{}; // nine rows of partial products and a carry at most
    int count = 0;
    std::int64_t result = 0;
};

// German text of a fact with the result the pupil got instead: "7 · 8 ist 56, nicht 54".
QString FactText(const Fact& fact, std::int64_t wrong);

// Which mistake a replay of a written method makes, and where. The replay asks
// at every point where the mistake could happen (an opportunity) and hands every
// basic step's result through Step; the plan answers the same for the same
// sequence of questions, so running a replay again with another plan explores
// the mistake elsewhere.
class Plan {
public:
    // The method without a mistake.
    Plan() = default;
    // The mistake at every opportunity.
    static Plan Always(Mistake mistake);
    // The mistake at every opportunity in one region: a row of partial products,
    // or (the region after the last row) their sum.
    static Plan Within(Mistake mistake, int region);
    // The mistake at its index-th opportunity only.
    static Plan Once(Mistake mistake, int index);
    // The index-th basic step off by delta, everything else right.
    static Plan Slip(int index, int delta);

    // True when the replay makes `mistake` at this opportunity.
    bool Makes(Mistake mistake, int region = 0);
    // The result of a basic step as the pupil gets it. A slip larger than
    // `largestSlip` is none this step can have (a quotient digit is only ever one
    // off): the plan is then void.
    std::int64_t Step(const Fact& fact, std::int64_t largestSlip = 9);

    // The plan asked for something the replay never offered, or for a slip its
    // step cannot have: the replay shows nothing new.
    bool Void() const;
    // Everything the plan would change lies behind: from here on the replay is
    // the right method, or the mistake made at every opportunity alike, so the
    // same state leads to the same digits.
    bool Settled() const;

    Mistake mistake() const { return mistake_; }
    int Opportunities() const { return seen_; }
    int Regions() const { return regions_; }
    int Steps() const { return steps_; }
    // How many basic steps came before the first opportunity at which the
    // mistake was made; -1 while it has not been made.
    int FirstMadeAt() const { return firstMadeAt_; }
    // Every basic step of the replay with its right result, in order.
    const std::vector<Fact>& Facts() const { return facts_; }
    // The step that slipped and the result written instead.
    const Fact& Slipped() const { return slipped_; }
    std::int64_t SlippedTo() const { return slippedTo_; }

private:
    enum class Scope { Right, Always, Within, Once, Slip };
    Scope scope_ = Scope::Right;
    Mistake mistake_ = Mistake::Unknown;
    int region_ = 0;
    int index_ = 0;
    std::int64_t delta_ = 0;
    int seen_ = 0;
    int regions_ = 0;
    int steps_ = 0;
    bool made_ = false;
    bool void_ = false;
    int firstMadeAt_ = -1;
    std::vector<Fact> facts_;
    Fact slipped_;
    std::int64_t slippedTo_ = 0;
};

} // namespace schriftlich
