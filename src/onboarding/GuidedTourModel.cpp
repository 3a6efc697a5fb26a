#include "onboarding/GuidedTourModel.h"

namespace lumrik {

GuidedTourModel::GuidedTourModel(std::vector<GuidedTourStop> stops, GuidedTourLayout layout,
                                 MeasuredFrame measured)
    : m_stops(std::move(stops)), m_measured(std::move(measured)), m_layout(m_registrar, std::move(layout))
{
    if (m_stops.empty())
        m_stops.push_back(GuidedTourStop::make(GuidedTourStep::Finish, {}));
}

void GuidedTourModel::setMoving(bool moving)
{
    m_isSettled.set(false);
    m_isNotchMoving.set(moving);
}

void GuidedTourModel::advance(int delta)
{
    const int next = index() + delta;
    if (next < 0 || next >= static_cast<int>(m_stops.size()))
        return;
    m_index.set(next);
    if (onStepChange)
        onStepChange(currentStop());
}

bool GuidedTourModel::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
        if (index() + 1 >= static_cast<int>(m_stops.size())) {
            if (onEnd)
                onEnd();
        } else {
            advance(1);
        }
        return true;
    case Qt::Key_Escape:
        if (onEnd)
            onEnd();
        return true;
    case Qt::Key_Left:
        if (index() > 0)
            advance(-1);
        return true;
    default:
        return false;
    }
}

std::optional<QRectF> GuidedTourModel::measured(GuidedTourAnchor anchor) const
{
    return m_measured ? m_measured(anchor) : std::nullopt;
}

void GuidedTourModel::settle()
{
    m_isSettled.set(true);
    m_isNotchMoving.set(false);
    if (const auto notch = measured(GuidedTourAnchor::Notch))
        m_settledNotchFrames.insert(settledFrameKey(currentStop()), *notch);
}

QString GuidedTourModel::settledFrameKey(const GuidedTourStop& stop)
{
    if (stop.opensNotch)
        return QStringLiteral("open.") + NotchModes::rawValue(stop.page.value_or(NotchMode::Crypto));
    return QStringLiteral("closed");
}

QRectF GuidedTourModel::notchFrame() const
{
    const GuidedTourStop& stop = currentStop();
    if (isSettled() || !isNotchMoving()) {
        if (const auto notch = measured(GuidedTourAnchor::Notch))
            return *notch;
    }
    const auto remembered = m_settledNotchFrames.constFind(settledFrameKey(stop));
    if (remembered != m_settledNotchFrames.constEnd())
        return *remembered;
    return stop.opensNotch ? layout().openNotchFrame(stop.page.value_or(NotchMode::Crypto))
                           : layout().closedNotchFrame();
}

std::optional<GuidedTourPlacement::Spotlight> GuidedTourModel::spotlight() const
{
    const GuidedTourStop& stop = currentStop();
    const auto notchSpot = [&] {
        return GuidedTourPlacement::Spotlight{
            notchFrame(), GuidedTourPlacement::notchOutline(layout().metrics, stop.opensNotch)};
    };
    if (isSettled() && stop.anchor &&
        (*stop.anchor == GuidedTourAnchor::NavigationRow ||
         *stop.anchor == GuidedTourAnchor::SettingsButton)) {
        if (const auto frame = measured(*stop.anchor))
            return GuidedTourPlacement::around(*frame);
    }
    if (stop.anchor == GuidedTourAnchor::Notch)
        return notchSpot();
    switch (stop.fallback) {
    case GuidedTourStop::Target::IconRow:
    case GuidedTourStop::Target::SettingsButton:
        if (const auto frame = layout().fallbackFrame(stop.fallback))
            return GuidedTourPlacement::around(*frame);
        return std::nullopt;
    case GuidedTourStop::Target::ClosedNotch:
        return notchSpot();
    case GuidedTourStop::Target::None:
        return std::nullopt;
    }
    return std::nullopt;
}

GuidedTourPlacement GuidedTourModel::placement() const
{
    const auto spot = spotlight();
    GuidedTourPlacement placement;
    placement.notch = notchFrame();
    placement.notchShape = GuidedTourPlacement::notchOutline(layout().metrics, currentStop().opensNotch);
    if (spot) {
        placement.spotlight = spot->rect;
        placement.shape = spot->shape;
    }
    placement.card = GuidedTourPlacement::cardFrame(layout().visibleFrame, placement.notch,
                                                    spot ? std::optional(spot->rect) : std::nullopt);
    return placement;
}

} // namespace lumrik
