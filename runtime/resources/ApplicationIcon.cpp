// Rebuilds the .ico file from the carried resources and lets Qt's icon reader decode it.
#include "ApplicationIcon.h"

#include "IconResources.h"
#include "ResourceFile.h"
#include "description/ByteCursor.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>

namespace rt::resources {

QIcon applicationIcon(std::span<const uint8_t> resourceFile)
{
    if (resourceFile.empty())
        return {};
    QByteArray iconFile;
    try {
        std::vector<ResourceEntry> entries = readResourceFile(resourceFile);
        auto group = std::find_if(entries.begin(), entries.end(),
            [](const ResourceEntry& entry) { return entry.type == typeGroupIcon; });
        if (group == entries.end())
            return {};
        std::vector<uint8_t> bytes = iconFileFromGroup(entries, *group);
        iconFile = QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    } catch (const FormatError&) {
        // A window without an icon is what the runtime gives anyway; damaged resources must not stop the start.
        return {};
    }

    QBuffer buffer(&iconFile);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QIcon icon;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}
