#include "app/onelinefield.h"

#include <QLineEdit>
#include <QValidator>

namespace schriftlich {

namespace {

qsizetype FirstLineBreak(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\n' || text[i] == u'\r' || text[i] == u'\u2028' || text[i] == u'\u2029')
            return i;
    return -1;
}

// Every change of the field's text passes here before it is taken: paste,
// drop, middle click and assignment alike. What was inserted is what differs
// from the text before; it is cut at its first line break.
class FirstLineOfInsertions : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        if (FirstLineBreak(input) >= 0) {
            qsizetype prefix = 0;
            while (prefix < before_.size() && prefix < input.size() &&
                   before_[prefix] == input[prefix])
                ++prefix;
            qsizetype suffix = 0;
            while (suffix < before_.size() - prefix && suffix < input.size() - prefix &&
                   before_[before_.size() - 1 - suffix] == input[input.size() - 1 - suffix])
                ++suffix;
            QString inserted = input.mid(prefix, input.size() - prefix - suffix);
            const qsizetype cut = FirstLineBreak(inserted);
            if (cut >= 0) {
                inserted.truncate(cut);
                input = input.left(prefix) + inserted + input.right(suffix);
                pos = static_cast<int>(prefix + inserted.size());
            } else {
                input.truncate(FirstLineBreak(input));
                pos = static_cast<int>(input.size());
            }
        }
        before_ = input;
        return Acceptable;
    }

private:
    mutable QString before_;
};

} // namespace

void KeepFirstLineOfInsertions(QLineEdit* field) {
    auto* validator = new FirstLineOfInsertions(field);
    // The text the field holds now is the one the first change starts from.
    QString text = field->text();
    int position = 0;
    validator->validate(text, position);
    field->setValidator(validator);
}

} // namespace schriftlich
