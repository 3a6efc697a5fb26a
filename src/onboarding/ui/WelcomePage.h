#pragma once

#include <QWidget>

namespace lumrik {

// The first page: the program's icon, a greeting and three tiles naming what the notch does.
class WelcomePage : public QWidget {
    Q_OBJECT
public:
    explicit WelcomePage(QWidget* parent = nullptr);
    // The page's title, which a screen reader hears as the step comes.
    static QString heading();
};

} // namespace lumrik
