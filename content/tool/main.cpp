// glom_content <assets-folder> [--preview <folder>]
// Draws the game's pictures into <assets-folder>/graphics/; the build runs it every
// time so the data folder always holds every picture as the tool makes it. With
// --preview it also writes enlarged previews of each picture, for looking at the art.
#include "content/tool/asset_writer.h"
#include "content/tool/catalogue.h"
#include "content/tool/contact_sheet.h"
#include "content/tool/image_files.h"
#include "content/tool/options.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int exitFailed = 1;
constexpr int exitUsage = 2;

bool writePreviews(const std::string& folder, std::vector<art::PictureDef> pictures)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    pictures.push_back(art::eyeSample());
    bool ok = true;
    for (const art::PictureDef& picture : pictures) {
        const art::Bytes png = art::encodePng(art::contactSheet(picture).toImage());
        ok = art::updateFile(folder + "/preview_" + picture.name + ".png", png) != art::FileUpdate::Failed && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    const art::ParsedCommandLine parsed = art::parseCommandLine({argv + 1, argv + argc});
    switch (parsed.outcome) {
    case art::ParseOutcome::Help: std::fputs(art::usageText(), stdout); return 0;
    case art::ParseOutcome::Error:
        std::fprintf(stderr, "glom_content: %s\n%s", parsed.error.c_str(), art::usageText());
        return exitUsage;
    case art::ParseOutcome::Run: break;
    }
    const art::ToolOptions& options = parsed.options;
    const std::vector<art::PictureDef> pictures = art::pictureCatalogue();
    const art::ContentReport report = art::writeContent(options.assetsFolder, pictures);
    std::printf("glom_content: %zu files written, %zu already up to date in %s/graphics\n", report.written.size(),
                report.unchanged.size(), options.assetsFolder.c_str());
    if (!options.previewFolder.empty() && !writePreviews(options.previewFolder, pictures))
        return exitFailed;
    return report.ok ? 0 : exitFailed;
}
