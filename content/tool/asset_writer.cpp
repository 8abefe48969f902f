/*
 * Renders the catalogue and brings the graphics folder in line with it. For each art set
 * writeContent makes the folder, then the pictures, the chunked screens and the whole pages; the
 * XML files, shared by both sets, come last. Every file goes through one lambda that records the
 * outcome. A file that fails only clears the report's ok flag and the work goes on, but a folder
 * that cannot be made ends it at once.
 */
#include "content/tool/asset_writer.h"

#include "content/tool/definitions_xml.h"
#include "content/tool/entitydefs_xml.h"
#include "content/tool/image_files.h"
#include "content/tool/imagemaps_xml.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace art {

namespace {

constexpr ArtSet bothSets[] = {ArtSet::New, ArtSet::Old};

// Gives the files in the order in which pictureFiles names them, picture before mask. writeContent
// pairs the two lists by index, so a change to one needs the same change in the other.
std::vector<Bytes> encodePicture(const PictureDef& picture, ArtSet set)
{
    const Image8 image = renderPicture(picture, set).toImage();
    // JPEG holds no alpha, so the transparency travels in a PNG beside it.
    if (picture.kind == FileKind::JpegWithMask)
        return {encodeJpeg(image, jpegQuality), encodeAlphaMaskPng(image)};
    return {encodePng(image)};
}

bool makeFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    // Makes missing parents too; a folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "glom_content: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

} // namespace

// A masked picture named "rock" becomes "rock.jpg" and "rockmask.png" in the set's folder; other
// kinds become one PNG.
std::vector<std::string> pictureFiles(const PictureDef& picture, ArtSet set)
{
    const std::string stem = std::string(folderName(set)) + "/" + picture.name;
    if (picture.kind == FileKind::JpegWithMask)
        return {stem + ".jpg", stem + "mask.png"};
    return {stem + ".png"};
}

std::vector<std::string> screenFiles(const ScreenPicture& picture, ArtSet set)
{
    std::vector<std::string> names;
    // Counted from the same chunksOf call that writeContent cuts by, so names and chunks match one
    // to one.
    const std::size_t count = chunksOf(picture.width, picture.height).size();
    for (std::size_t i = 0; i < count; ++i)
        names.push_back(std::string(folderName(set)) + "/" + chunkName(picture, i) + ".jpg");
    return names;
}

std::string pageFile(const ScreenPicture& page, ArtSet set)
{
    return std::string(folderName(set)) + "/" + page.name + ".jpg";
}

ContentReport writeContent(const std::string& assetsFolder, const Catalogue& content)
{
    const std::vector<PictureDef>& pictures = content.pictures;
    const std::filesystem::path graphics = std::filesystem::path(assetsFolder) / "graphics";
    ContentReport report;
    const auto update = [&](const std::string& name, const Bytes& bytes) {
        switch (updateFile((graphics / name).string(), bytes)) {
        case FileUpdate::Unchanged:
            report.unchanged.push_back(name);
            break;
        case FileUpdate::Written:
            report.written.push_back(name);
            break;
        case FileUpdate::Failed:
            // A failed file appears in neither list; only the flag tells of it.
            report.ok = false;
            break;
        }
    };
    for (ArtSet set : bothSets) {
        if (!makeFolder(graphics / folderName(set))) {
            report.ok = false;
            return report;
        }
        for (const PictureDef& picture : pictures) {
            const std::vector<std::string> names = pictureFiles(picture, set);
            const std::vector<Bytes> files = encodePicture(picture, set);
            for (std::size_t i = 0; i < names.size(); ++i)
                update(names[i], files[i]);
        }
        for (const ScreenPicture& screen : content.screens) {
            // Rendered once per set and then cut, so neighbouring chunks come from the same
            // pixels.
            const Image8 image = screenImage(renderScreen(screen, set));
            const std::vector<std::string> names = screenFiles(screen, set);
            const std::vector<Chunk> chunks = chunksOf(screen.width, screen.height);
            for (std::size_t i = 0; i < names.size(); ++i)
                update(names[i], encodeJpeg(cropped(image, chunks[i]), jpegQuality));
        }
        for (const ScreenPicture& page : content.pages)
            update(pageFile(page, set), encodeJpeg(screenImage(renderScreen(page, set)), jpegQuality));
    }
    // Sends text through the same update, so unchanged XML is not rewritten either.
    const auto updateText = [&](const std::string& name, const std::string& text) {
        update(name, Bytes(text.begin(), text.end()));
    };
    for (const ScreenPicture& screen : content.screens)
        updateText(chunkListFile(screen), chunkListXml(screen));
    updateText("imagemaps.xml", imageMapsXml(pictures));
    // Without a result the file on disk is left as it was and the remaining files are still made.
    if (const std::optional<std::string> tiles = tileDefsXml(content.tiles, pictures))
        updateText("tiledefs.xml", *tiles);
    else
        report.ok = false;
    updateText("animationdefs.xml", animationDefsXml(content.animations));
    if (const std::optional<std::string> entities = entityDefsXml(content.entities, pictures, content.animations))
        updateText("entitydefs.xml", *entities);
    else
        report.ok = false;
    return report;
}

} // namespace art
