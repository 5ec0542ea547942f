#pragma once
// Our writer of Office Open XML word-processing documents (.docx): the same content as the ODF
// writer writes, in Word's terms (indents in twips, sizes in half points, line and page breaks as
// w:br, the default font and tab spacing in the styles and settings parts).

#include "platform/richtext/documentcontent.h"

#include <QByteArray>

namespace richtext {

// The .docx file of content, which must hold no character that firstUnwritable finds. Throws
// sys::Exception when the archive cannot be built.
QByteArray writeOfficeOpenXml(const DocumentContent& content);

} // namespace richtext
