#pragma once
// The style the program's windows are shown in: the platform's (or a named)
// style, with the few standard icons our windows meet at start-up drawn by
// us, so that showing the first window does not search the icon themes.

class QStyle;

namespace qtbind {

/// A new style over `base` (owned by the result; nullptr: the default style).
QStyle* programStyle(QStyle* base = nullptr);

}  // namespace qtbind
