#pragma once

#include "app/band.h"
#include "redraw/redraw.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;

namespace schriftlich {

class TFalgebra;

// "Schritt für Schritt": the worksheet develops one step at a time for a class,
// with the newest step marked and its sentence in a band at the bottom. F5 or
// the worksheet's context menu starts it at step 1; while it runs the worksheet
// holds the keyboard: Right, Space and Page Down go on, Left, Backspace and Page
// Up go back, Home and End jump, Escape and F5 leave. Any other input (an edited
// field, the other mode) ends it in the redraw that input causes, which then
// draws the whole sheet as always.
class StepMode : public QObject {
    Q_OBJECT
public:
    explicit StepMode(TFalgebra* form);

    bool Running() const { return running_; }
    int Step() const { return step_; }
    int Steps() const { return steps_; }
    // "Schritt 3 von 9: ..." while running, the words of a blank sheet ("Durch 0
    // kann man nicht teilen."); empty otherwise.
    QString Caption() const;

    void Start();
    void Leave();
    void Go(int step);

    // For a redraw of this input: the stage to draw. Ends the mode, without a
    // redraw of its own, when the input is not the one it was started for.
    StageView ViewFor(const TaskInput& task);
    // The sheet a stage is laid out on while the mode runs: the whole `sheet`,
    // or, where the worksheet would reach under the band, the part above the
    // tallest band of its steps, so that the band never covers the work.
    QSize LaidOutOn(QSize sheet);
    // The picture as shown: with the band of the current sentence while running.
    QImage Shown(const Picture& picture);
    // Where the band went in the last picture shown, and the newest step's
    // extent on the sheet as drawn (in sheet pixels).
    const BandPlace& LastBand() const { return band_; }
    QRect LastStepShown() const { return marked_.translated(0, -band_.scroll); }

    QAction* Action() const { return action_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Stop();
    QString CaptionOf(int step) const;
    // Redraws through the window, which shows the current stage.
    void Present();

    TFalgebra* form_;
    // The paint box whose keys are filtered. Kept apart from form_ because the
    // filter still sees events while the window is being taken down, when
    // form_ is no longer a whole TFalgebra.
    QObject* box_;
    QAction* action_;
    bool running_ = false;
    int step_ = 0;
    int steps_ = 0;
    QStringList sentences_;
    TaskInput input_; // the worksheet the mode was started for
    BandPlace band_;
    QRect marked_;
    QSize reservedFor_; // the sheet the reserve below was found for
    int reserve_ = 0;   // the height kept free for the band; 0: none
    QPointer<QWidget> focusBefore_;
};

} // namespace schriftlich
