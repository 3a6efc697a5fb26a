#include "lockscreen/ui/FaceEnrollmentStage.h"

#include "lockscreen/FaceEnrollmentScan.h"
#include "lockscreen/ui/FaceEnrollmentRing.h"
#include "settings/ui/SettingsStyle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace lumrik {

FaceEnrollmentStage::FaceEnrollmentStage(FaceEnrollmentScan& scan, const std::optional<QString>& title,
                                         int ringSize, QWidget* parent)
    : QWidget(parent), m_scan(scan)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    auto* header = new QVBoxLayout;
    header->setSpacing(6);
    if (title) {
        auto* heading = new QLabel(*title, this);
        heading->setAlignment(Qt::AlignCenter);
        SettingsStyle::styleText(heading, 20, QFont::Bold, 1.0, true);
        header->addWidget(heading);
    }
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("enrollmentMessage"));
    m_message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_message->setWordWrap(true);
    m_message->setFixedHeight(36);
    SettingsStyle::styleText(m_message, 13, QFont::Normal, 0.6, true);
    header->addWidget(m_message);
    layout->addLayout(header);
    m_ring = new FaceEnrollmentRing(scan, ringSize, this);
    layout->addWidget(m_ring, 0, Qt::AlignHCenter);

    m_observer.follow([this] { m_message->setText(enrollmentGuidanceText(m_scan.state(), m_scan.hint())); });
}

QString FaceEnrollmentStage::message() const
{
    return m_message->text();
}

} // namespace lumrik
