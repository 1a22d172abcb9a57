#pragma once

namespace schriftlich {

// The two ways schools teach written subtraction; the state or the school
// decides which one a class learns.
enum class SubtractionMethod {
    Unbundle,   // Abziehen mit Entbündeln: a unit of the next place is unbundled into ten
    Complement, // Ergänzen mit Erweitern: counted up from below, the carry written below
};

} // namespace schriftlich
