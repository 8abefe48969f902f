// glom_content <assets-folder> [--preview <folder>]
// Draws the game's pictures, and the tile, animation and entity lists made of them, into
// <assets-folder>/graphics/; the build runs it every time so the data folder always
// holds everything as the tool makes it. With --preview it also writes enlarged
// previews of each picture, the full-screen pictures whole in both sets, a small level
// laid out in tiles, and the goo and the creatures put together as the game shows
// them, for looking at the art.
#include "content/tool/asset_writer.h"
#include "content/tool/catalogue.h"
#include "content/tool/contact_sheet.h"
#include "content/tool/creature_scene.h"
#include "content/tool/image_files.h"
#include "content/tool/options.h"
#include "content/tool/tile_scene.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int exitFailed = 1;
constexpr int exitUsage = 2;

bool writePreviews(const std::string& folder, const art::Catalogue& content)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::vector<art::PictureDef> pictures = content.pictures;
    pictures.push_back(art::eyeSample());
    bool ok = true;
    const auto writeImage = [&](const std::string& name, const art::Image8& image) {
        ok = art::updateFile(folder + "/preview_" + name + ".png", art::encodePng(image)) != art::FileUpdate::Failed &&
             ok;
    };
    const auto write = [&](const std::string& name, const art::Canvas& canvas) { writeImage(name, canvas.toImage()); };
    for (const art::PictureDef& picture : pictures)
        write(picture.name, art::contactSheet(picture));
    std::vector<art::ScreenPicture> whole = content.screens;
    whole.insert(whole.end(), content.pages.begin(), content.pages.end());
    for (const art::ScreenPicture& screen : whole)
        for (art::ArtSet set : {art::ArtSet::New, art::ArtSet::Old})
            writeImage(screen.name + "_" + art::folderName(set), art::screenImage(art::renderScreen(screen, set)));
    write("labscene", art::tileScene(content, art::labSceneLayout()));
    write("goo", art::gooScene(content));
    write("labcreatures", art::creatureScene(content));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    const art::ParsedCommandLine parsed = art::parseCommandLine({argv + 1, argv + argc});
    switch (parsed.outcome) {
    case art::ParseOutcome::Help:
        std::fputs(art::usageText(), stdout);
        return 0;
    case art::ParseOutcome::Error:
        std::fprintf(stderr, "glom_content: %s\n%s", parsed.error.c_str(), art::usageText());
        return exitUsage;
    case art::ParseOutcome::Run:
        break;
    }
    const art::ToolOptions& options = parsed.options;
    const art::Catalogue content = art::contentCatalogue();
    const art::ContentReport report = art::writeContent(options.assetsFolder, content);
    std::printf("glom_content: %zu files written, %zu already up to date in %s/graphics\n", report.written.size(),
                report.unchanged.size(), options.assetsFolder.c_str());
    if (!options.previewFolder.empty() && !writePreviews(options.previewFolder, content))
        return exitFailed;
    return report.ok ? 0 : exitFailed;
}
