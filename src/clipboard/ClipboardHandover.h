#pragma once

#include "clipboard/ClipboardItem.h"

#include <QByteArray>
#include <QList>

namespace lumrik {

// The clipboard history as the program hands it to itself when it restarts in place (in memory, never on
// disk): each entry's id, kind, content, date and pin. Fingerprints and thumbnails are not carried: they are
// made afresh by the program that takes the entries back (its fingerprints have a seed of their own).
namespace ClipboardHandover {

// At most the largest history.
constexpr int kMaximumItems = 30;

QByteArray encode(const QList<ClipboardItem>& items);
// The entries of bytes written by encode, each as the history would have taken it (a text within the
// history's limits, a web link, local files, image bytes within the image limit, a valid date); entries that
// are not are left out, and nothing comes of bytes that are no such list.
QList<ClipboardItem> decode(const QByteArray& bytes);

} // namespace ClipboardHandover

} // namespace lumrik
