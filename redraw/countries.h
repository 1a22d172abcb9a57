#pragma once

// Which written forms each country's schools use for each method, and which of
// them a worksheet of that country is drawn in unless asked otherwise.

#include "notation/country.h"
#include "redraw/task.h"

#include <QString>
#include <optional>
#include <vector>

namespace schriftlich {

// A form of one method by the name a command line gives it in that country
// ("short" is the Austrian Kurzform in Austria and the bus stop in the UK).
template <class Layout> struct NamedForm {
    QString name;
    Layout layout;
};

// The layout of the form of that name; none where `forms` have no such form.
template <class Layout>
std::optional<Layout> FormNamed(const std::vector<NamedForm<Layout>>& forms, const QString& name) {
    for (const NamedForm<Layout>& form : forms)
        if (form.name == name) return form.layout;
    return std::nullopt;
}

struct CountryForms {
    // The division's and the multiplication's forms; the first is the default.
    std::vector<NamedForm<DivisionLayout>> division;
    std::vector<NamedForm<MultiplicationLayout>> multiplication;
    SubtractionMethod subtraction; // the default subtraction
    AdditionLayout addition;       // where the carries go
    SubtractionLayout subtractionLayout;
};

const CountryForms& FormsOf(Country country);

// The task set to the country, with the country's default forms.
void SetCountry(TaskInput& task, Country country);

// The task's form of its method set to the country's form of that name; false,
// with the task unchanged, where the country has no such form of the method.
bool SetForm(TaskInput& task, const QString& name);

// The names of the forms the country has for the method: "compact, school, short".
QString FormNames(Country country, Mode mode);

} // namespace schriftlich
