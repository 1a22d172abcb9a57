#pragma once

#include <QString>
#include <optional>
#include <span>

namespace schriftlich {

// How the multiplication is written down.
enum class MultiplicationLayout {
    Compact, // the worksheet as it has always been drawn
    School,  // the exercise book: squared paper, each partial product under its digit
    Long,    // the English long multiplication: the ones digit's row first, placeholder zeros
};

// The choices a multiplication worksheet is drawn with.
struct MultiplicationOptions {
    MultiplicationLayout layout = MultiplicationLayout::Compact;
    // An Überschlag next to the task (in the school layout): both factors
    // rounded, their product worked out exactly.
    bool estimate = false;
    bool operator==(const MultiplicationOptions&) const = default;
};

// The layouts by name: on the command line and in the settings ("school"), and
// in the window's menu ("Schulheft").
struct MultiplicationLayoutName {
    MultiplicationLayout layout;
    QString name;
    QString label;
};

// The layouts of the German-speaking schools, in the order of
// MultiplicationLayout: what the window's menu and the exercise-sheet dialog offer.
std::span<const MultiplicationLayoutName> MultiplicationLayouts();
std::optional<MultiplicationLayout> MultiplicationLayoutNamed(const QString& name);
const MultiplicationLayoutName& NameOf(MultiplicationLayout layout);

} // namespace schriftlich
