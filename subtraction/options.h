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
