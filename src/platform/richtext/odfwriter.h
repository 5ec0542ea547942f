#pragma once
// Our writer of ODF text (.odt): exactly the document's text (a line break is a line break,
// blanks kept with text:s), each paragraph's alignment, indents in points from its twips and the
// font of its end (which an empty paragraph is shown in), each run's font, and the default font
// and tab spacing in the default paragraph style.

#include "platform/richtext/documentcontent.h"

#include <QByteArray>

namespace richtext {

// The .odt file of content: mimetype first and stored, as the format requires, then the
// manifest, content.xml and styles.xml. content must hold no character that firstUnwritable
// finds. Throws sys::Exception when the archive cannot be built.
QByteArray writeOdfText(const DocumentContent& content);

} // namespace richtext
