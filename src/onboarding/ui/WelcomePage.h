#pragma once

#include <QWidget>

namespace lumrik {

// The first page: the program's icon, a greeting and three tiles naming what the notch does.
class WelcomePage : public QWidget {
    Q_OBJECT
public:
    explicit WelcomePage(QWidget* parent = nullptr);
};

} // namespace lumrik
