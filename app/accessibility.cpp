#include "app/accessibility.h"

#include "app/falgebra.h"
#include "app/practicemode.h"
#include "app/stepmode.h"
#include "redraw/methods.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace schriftlich {

namespace {

// The description the worksheet's accessible element reads, kept on the widget.
constexpr char kDescription[] = "schriftlichDescription";

class WorksheetAccessible : public QAccessibleWidget {
public:
    explicit WorksheetAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("Arbeitsblatt");
        if (t == QAccessible::Description) return widget()->property(kDescription).toString();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* WorksheetFactory(const QString&, QObject* object) {
    // By class, not by the description, so that an interface asked for while
    // the window is still being built is the worksheet's all the same.
    if (auto* sheet = qobject_cast<TPaintBox*>(object)) return new WorksheetAccessible(sheet);
    return nullptr;
}

// The sheet's sentences as a screen reader should say them; a blank sheet
// says why it is blank.
QString Describe(const TFalgebra& form) {
    const TaskInput task = form.CurrentTask();
    if (const PracticeMode* practice = form.GetPracticeMode();
        practice && !practice->Spoken().isEmpty())
        return SpokenWords(task, practice->Spoken());
    if (const StepMode* steps = form.GetStepMode(); steps && steps->Running())
        return SpokenWords(task, steps->Caption());
    const TFalgebra::SheetShown& shown = form.LastSheet();
    if (!shown.refusal.isEmpty()) return QStringLiteral("Eingabe abgelehnt: %1").arg(shown.refusal);
    if (!shown.facts) return QStringLiteral("Leeres Arbeitsblatt: %1").arg(BlankWords(task));
    QStringList said;
    for (const QString& sentence : shown.facts->steps)
        said << SpokenWords(task, sentence);
    return said.join(u' ');
}

} // namespace

QString WorksheetDescription(const TFalgebra& form) {
    return form.Worksheet()->property(kDescription).toString();
}

SheetAccessibility::SheetAccessibility(TFalgebra* form) : QObject(form), form_(form) {
    form->Worksheet()->setProperty(kDescription, QString());
    connect(form, &TFalgebra::redrawn, this, &SheetAccessibility::Update);
}

// Brings the description up to date after a redraw, and announces it when it
// changed.
void SheetAccessibility::Update() {
    const QString description = Describe(*form_);
    QWidget* sheet = form_->Worksheet();
    if (sheet->property(kDescription).toString() == description) return;
    sheet->setProperty(kDescription, description);
    QAccessibleEvent changed(sheet, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    emit announced(description);
}

void InstallAccessibility(TFalgebra* form) {
    static const bool installed = [] {
        QAccessible::installFactory(WorksheetFactory);
        return true;
    }();
    Q_UNUSED(installed);

    form->FirstField()->setAccessibleName(form->FirstCaption()->text());
    form->SecondField()->setAccessibleName(form->SecondCaption()->text());
    form->FirstField()->setAccessibleDescription(form->LengthHint()->text());
    form->SecondField()->setAccessibleDescription(form->LengthHint()->text());
    form->FirstCaption()->setBuddy(form->FirstField());
    form->SecondCaption()->setBuddy(form->SecondField());

    new SheetAccessibility(form);
}

} // namespace schriftlich
