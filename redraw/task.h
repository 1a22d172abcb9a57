#pragma once

#include "addition/options.h"
#include "division/options.h"
#include "drawing/colors.h"
#include "multiplication/options.h"
#include "notation/country.h"
#include "notation/required.h"
#include "subtraction/options.h"

#include <QSize>
#include <QString>
#include <array>
#include <utility>

namespace schriftlich {

// The written methods, in the order the window's mode choice offers them.
enum class Mode { Multiplication = 0, Division = 1, Addition = 2, Subtraction = 3 };

// One T for each method: a layer's table of what differs between the methods,
// written as `PerMethod<T>{.multiplication = {{...}}, .division = {{...}}, ...}`.
// A new method is one more member here and one more entry in every table.
template <class T> struct PerMethod {
    Required<T> multiplication, division, addition, subtraction;

    const T& operator[](Mode mode) const {
        switch (mode) {
        case Mode::Multiplication:
            return multiplication.value;
        case Mode::Division:
            return division.value;
        case Mode::Addition:
            return addition.value;
        case Mode::Subtraction:
            return subtraction.value;
        }
        return multiplication.value; // not reached: every Mode is listed above
    }

    // The entries in the order of Mode's values.
    std::array<T, 4> InModeOrder() const {
        return {multiplication.value, division.value, addition.value, subtraction.value};
    }
};

// The paint box of the window: the size every worksheet is laid out on unless
// asked otherwise.
inline constexpr QSize kSheetSize(1022, 609);

// Which of a worksheet's steps to draw: all of them (the whole sheet), or steps
// 1..`last` (a stage), the newest of them marked when `highlight`. A stage's
// operations are exactly those of its steps on the whole sheet, in the same
// order and at the same places; the marking is painted under them and is no
// operation of its own. A `last` past the last step is the whole sheet.
struct StageView {
    int last = 0; // 0: the whole sheet
    bool highlight = false;
    bool operator==(const StageView&) const = default;
};

// Everything a worksheet is drawn from: the method, the two field texts as typed,
// the method's options, the sheet it is laid out on and the stage shown. The
// window, the step mode, the outputs and the programs each build one and hand it
// on; nothing below them reads the input any other way.
struct TaskInput {
    TaskInput() = default;
    TaskInput(Mode mode, QString text1, QString text2, QSize size = kSheetSize, StageView view = {})
        : mode(mode), text1(std::move(text1)), text2(std::move(text2)), size(size), view(view) {}

    Mode mode = Mode::Multiplication;
    QString text1, text2;
    DivisionOptions division;
    MultiplicationOptions multiplication;
    SubtractionMethod subtraction = SubtractionMethod::Unbundle;
    AdditionLayout addition = AdditionLayout::Compact;
    SubtractionLayout subtractionLayout = SubtractionLayout::Compact;
    // Whose classroom the worksheet is written for: its forms' words and signs.
    Country country = Country::Germany;
    QSize size = kSheetSize;
    StageView view;
    Ink ink = Ink::Screen; // the colours of the screen, or of a printed exercise sheet
    bool operator==(const TaskInput&) const = default;

    // The same task on the whole sheet, without a stage.
    TaskInput Whole() const {
        TaskInput whole = *this;
        whole.view = {};
        return whole;
    }
};

} // namespace schriftlich
