// glom_content <assets-folder> [--preview <folder>]
// Draws the game's pictures into <assets-folder>/graphics/; the build runs it so the
// data folder always holds every picture. With --preview it also writes enlarged
// previews of each picture, for looking at the art.
#include "content/tool/asset_writer.h"
#include "content/tool/catalogue.h"
#include "content/tool/contact_sheet.h"
#include "content/tool/image_files.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

bool writePreviews(const std::string& folder, std::vector<art::PictureDef> pictures)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    pictures.push_back(art::eyeSample());
    bool ok = true;
    for (const art::PictureDef& picture : pictures) {
        const art::Bytes png = art::encodePng(art::contactSheet(picture).toImage());
        ok = art::writeFile(folder + "/preview_" + picture.name + ".png", png) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    const bool withPreview = argc == 4 && std::string(argv[2]) == "--preview";
    if (argc != 2 && !withPreview) {
        std::fprintf(stderr, "usage: glom_content <assets-folder> [--preview <folder>]\n");
        return 2;
    }
    const std::vector<art::PictureDef> pictures = art::pictureCatalogue();
    std::vector<std::string> written;
    const bool ok = art::writeContent(argv[1], pictures, written);
    std::printf("glom_content: %zu files written to %s/graphics\n", written.size(), argv[1]);
    if (withPreview && !writePreviews(argv[3], pictures))
        return 1;
    return ok ? 0 : 1;
}
