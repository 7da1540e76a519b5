#pragma once

#include <QEvent>

namespace zelk {

// Sent to every widget before a modal box opens: a widget that tracks a
// press of its own drops it, as if the mouse had been released elsewhere.
class CancelModeEvent : public QEvent {
public:
    CancelModeEvent() : QEvent(Type()) {}
    static QEvent::Type Type()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
};

}  // namespace zelk
