/*
 * Keeps one constant table of written forms per country and answers from it which forms a country
 * has, which it starts with and what a form's name means there. SetCountry stores the country in
 * the task and overwrites its layouts and subtraction method with that country's defaults. SetForm
 * then looks a name up under the country and mode already in the task, so it has to come after
 * SetCountry, which would otherwise undo the choice.
 */
#include "redraw/countries.h"

#include <QStringList>

namespace schriftlich {

namespace {

// The order within a list matters: SetCountry takes the front entry, so Austria starts with the
// short division and Germany with the compact one. Neither list may be empty, since front() on an
// empty vector is undefined.
const PerCountry<CountryForms> kForms{
    .germany = {{{{QStringLiteral("compact"), DivisionLayout::Compact},
                  {QStringLiteral("school"), DivisionLayout::School},
                  {QStringLiteral("short"), DivisionLayout::Short}},
                 {{QStringLiteral("compact"), MultiplicationLayout::Compact},
                  {QStringLiteral("school"), MultiplicationLayout::School}},
                 SubtractionMethod::Unbundle,
                 AdditionLayout::Compact,
                 SubtractionLayout::Compact}},
    .austria = {{{{QStringLiteral("short"), DivisionLayout::Short},
                  {QStringLiteral("school"), DivisionLayout::School}},
                 {{QStringLiteral("school"), MultiplicationLayout::School}},
                 SubtractionMethod::Complement,
                 AdditionLayout::Compact,
                 SubtractionLayout::Compact}},
    .unitedStates = {{{{QStringLiteral("long"), DivisionLayout::Long}},
                      {{QStringLiteral("long"), MultiplicationLayout::Long}},
                      SubtractionMethod::Unbundle,
                      AdditionLayout::CarriesAbove,
                      SubtractionLayout::Decomposition}},
    .unitedKingdom = {{{{QStringLiteral("short"), DivisionLayout::BusStop},
                        {QStringLiteral("long"), DivisionLayout::Long}},
                       {{QStringLiteral("long"), MultiplicationLayout::Long}},
                       SubtractionMethod::Unbundle,
                       AdditionLayout::CarriesBelow,
                       SubtractionLayout::Decomposition}},
};

template <class Layout> QString Names(const std::vector<NamedForm<Layout>>& forms) {
    QStringList names;
    for (const NamedForm<Layout>& form : forms)
        names << form.name;
    return names.join(QStringLiteral(", "));
}

} // namespace

const CountryForms& FormsOf(Country country) {
    return kForms[country];
}

// The task's mode is not consulted: the defaults of all four methods are set, so they also fit if
// the mode changes later.
void SetCountry(TaskInput& task, Country country) {
    task.country = country;
    const CountryForms& forms = FormsOf(country);
    task.division.layout = forms.division.front().layout;
    task.multiplication.layout = forms.multiplication.front().layout;
    task.subtraction = forms.subtraction;
    task.addition = forms.addition;
    task.subtractionLayout = forms.subtractionLayout;
}

QString FormNames(Country country, Mode mode) {
    const CountryForms& forms = FormsOf(country);
    if (mode == Mode::Division) return Names(forms.division);
    if (mode == Mode::Multiplication) return Names(forms.multiplication);
    // Addition and subtraction have one fixed form per country and no names to choose from.
    return {};
}

// The same name can succeed or fail by country: for a division, "compact" is found for Germany but
// not for Austria.
bool SetForm(TaskInput& task, const QString& name) {
    const CountryForms& forms = FormsOf(task.country);
    if (task.mode == Mode::Division) {
        const auto layout = FormNamed(forms.division, name);
        if (layout) task.division.layout = *layout;
        return layout.has_value();
    }
    if (task.mode == Mode::Multiplication) {
        const auto layout = FormNamed(forms.multiplication, name);
        if (layout) task.multiplication.layout = *layout;
        return layout.has_value();
    }
    return false;
}

} // namespace schriftlich
