#pragma once
#include <QString>
#include <vector>

#include "platform/translation.h"

// The Qt Linguist files (.ts) the translations are kept in, brought up to
// date with the texts the programs show.
namespace qt {

struct TsUpdate {
    int added = 0;       // texts new to the file, waiting for their translation
    int unfinished = 0;  // texts of the file without a finished translation, the new ones included
    int vanished = 0;    // translations kept for texts the programs no longer show
};

// Brings the file at `path` up to date with `texts`: every text gets its
// message in its context, in the order given, with the translation the
// file held for it; a new text is marked unfinished; a translation whose
// text is gone is kept marked vanished, which lrelease leaves out.
// Contexts not given are kept as they stand. A missing file is made for
// `language` ("uk_UA"). Raises platform::Error when the file cannot be
// read or written.
TsUpdate updateTsFile(const QString& path, const QString& language,
                      const std::vector<platform::TextsToTranslate>& texts);

}  // namespace qt
