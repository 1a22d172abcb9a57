#pragma once

#include <QString>
#include <optional>

namespace schriftlich {

// The two ways schools teach written subtraction; the state or the school
// decides which one a class learns.
enum class SubtractionMethod {
    Unbundle,   // Abziehen mit Entbündeln: a unit of the next place is unbundled into ten
    Complement, // Ergänzen mit Erweitern: counted up from below, the carry written below
};

// How the unbundling of a subtraction is marked on the sheet.
enum class SubtractionLayout {
    Compact, // the German sheet: a digit that takes ten gets its new value above, uncrossed
    // The English decomposition: every digit whose value changes is crossed out
    // and its new value written above it, a zero passed over becoming 9.
    Decomposition,
};

// A method's name on the command line and in the settings: "unbundle" or
// "complement".
inline QString NameOf(SubtractionMethod method) {
    return method == SubtractionMethod::Complement ? QStringLiteral("complement")
                                                   : QStringLiteral("unbundle");
}

// The method of that name; none for any other text.
inline std::optional<SubtractionMethod> SubtractionMethodNamed(const QString& name) {
    for (const SubtractionMethod method :
         {SubtractionMethod::Unbundle, SubtractionMethod::Complement})
        if (NameOf(method) == name) return method;
    return std::nullopt;
}

} // namespace schriftlich
