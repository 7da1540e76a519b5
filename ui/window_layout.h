/*
 * Carries rectangles, sizes and points field by field between the window's geometry structs and
 * Qt's classes.
 */
#pragma once

// The window's screen adaptation (window/screen_adaptation.h) in Qt's types.

#include "window/geometry.h"
#include "window/screen_adaptation.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zelk {

inline QRect ToQRect(const Rect& rect)
{
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

inline Rect FromQRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline QSize ToQSize(const Size& size)
{
    return QSize(size.width, size.height);
}

inline QPoint ToQPoint(const Point& point)
{
    return QPoint(point.x, point.y);
}

// The inner call takes a Rect and so picks the overload for Rect, which holds the scaling rule.
inline QRect ScaleRect(const QRect& designRect, int lineHeight)
{
    return ToQRect(ScaleRect(FromQRect(designRect), lineHeight));
}

}  // namespace zelk
