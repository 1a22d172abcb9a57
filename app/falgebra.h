#pragma once

#include <QWidget>

namespace schriftlich {

class TFalgebra : public QWidget {
    Q_OBJECT
public:
    explicit TFalgebra(QWidget* parent = nullptr);
};

} // namespace schriftlich
