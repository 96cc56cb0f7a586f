// Draws every image of the bundle into the source tree. Same Qt, same pixels:
// nothing depends on fonts, time or the machine. Not always the same bytes:
// the conversion to straight alpha rounds by the processor's vector code, so
// a translucent pixel's colour may be saved a level apart, which is the same
// pixel again once premultiplied for drawing.

#include "artwork_common.h"
#include "control_artwork.h"
#include "logo_artwork.h"
#include "panel_artwork.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

#include <functional>

namespace {

// One output file: a path relative to the source-tree root, and the routine that draws its image.
struct Artwork
{
    // Uses forward slashes and is joined to the root in main.
    const char *path;
    // Called once per run by main.
    std::function<QImage()> draw;
};

// Files are written in this order. A lambda wraps each drawer that needs arguments, and some paths
// get identical drawings, such as the normal and highlight input buttons and both line-edit
// frames.
const Artwork kArtwork[] = {
    {"img/bg_all.png", [] { return drawPanelBackground(true); }},
    {"img/bg_top.png", [] { return drawPanelBackground(false); }},
    {"img/circle.png", drawDirectionPad},
    {"img/arrow_top.png", [] { return drawArrowSheet(0); }},
    {"img/arrow_right.png", [] { return drawArrowSheet(1); }},
    {"img/arrow_bottom.png", [] { return drawArrowSheet(2); }},
    {"img/arrow_left.png", [] { return drawArrowSheet(3); }},
    {"img/camera1.png", drawCameraOn},
    {"img/camera2.png", drawCameraOff},
    {"img/btn_normal.png", [] { return drawButtonFace(rgba(58, 58, 60), rgba(110, 110, 112)); }},
    {"img/btn_hover.png", [] { return drawButtonFace(rgba(160, 160, 162), rgba(205, 205, 208)); }},
    {"img/btn_pressed.png",
     [] { return drawButtonFace(rgba(104, 104, 106), rgba(140, 140, 142)); }},
    {"img/close_n.png", [] { return drawCloseButton(rgba(255, 255, 255)); }},
    {"img/close_h.png", [] { return drawCloseButton(rgba(40, 210, 235)); }},
    {"img/close_p.png", [] { return drawCloseButton(rgba(235, 50, 50)); }},
    {"img/min_n.png", [] { return drawMinimiseButton(rgba(255, 255, 255)); }},
    {"img/min_h.png", [] { return drawMinimiseButton(rgba(40, 210, 235)); }},
    {"img/min_p.png", [] { return drawMinimiseButton(rgba(235, 50, 50)); }},
    {"img/logo_normal.png", [] { return drawLogo(rgba(210, 210, 210)); }},
    {"img/logo_hover.png", [] { return drawLogo(rgba(150, 150, 150)); }},
    {"img/logo_pressed.png", [] { return drawLogo(rgba(95, 95, 95)); }},
    {"img/setting_bg.png", drawDialogBackground},
    {"cmb/combobox_normal.png", [] { return drawComboFrame(rgba(160, 176, 192), false); }},
    {"cmb/combobox_hover.png", [] { return drawComboFrame(rgba(58, 142, 230), true); }},
    {"cmb/combobox_push.png", [] { return drawComboFrame(rgba(255, 255, 255), false); }},
    {"cmb/comboboxlist_bkg.png", drawComboList},
    {"cmb/inputbtn_normal.png", [] { return drawComboArrow(false); }},
    {"cmb/inputbtn_highlight.png", [] { return drawComboArrow(false); }},
    {"cmb/inputbtn_down.png", [] { return drawComboArrow(true); }},
    {"Slider/slider_bg.png", drawSliderGroove},
    {"Slider/slider_butten.png", drawSliderHandle},
    {"Slider/slider_now.png", drawSliderFill},
    {"FrameBorder/frameBorderEffect_normalDraw.png", drawLineEditFrame},
    {"FrameBorder/frameBorderEffect_mouseDownDraw.png", drawLineEditFrame},
    {"CheckButton/checkbox_normal.png", [] { return drawCheckBox(CheckLook::Normal, false); }},
    {"CheckButton/checkbox_hightlight.png",
     [] { return drawCheckBox(CheckLook::Highlight, false); }},
    {"CheckButton/checkbox_pushed.png", [] { return drawCheckBox(CheckLook::Pushed, false); }},
    {"CheckButton/checkbox_tick_normal.png", [] { return drawCheckBox(CheckLook::Normal, true); }},
    {"CheckButton/checkbox_tick_highlight.png",
     [] { return drawCheckBox(CheckLook::Highlight, true); }},
    {"CheckButton/checkbox_tick_pushed.png", [] { return drawCheckBox(CheckLook::Pushed, true); }},
};

} // namespace

// Takes exactly one argument, the top of the source tree, and writes every entry of kArtwork under
// it. It returns 2 on wrong usage and 1 at the first folder or file it cannot write, and files
// already written stay in place; 0 means all were saved.
int main(int argc, char *argv[])
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: draw_artwork <top of the source tree>\n";
        return 2;
    }
    // The argument is decoded with the local 8-bit encoding, since command-line arguments arrive
    // as raw bytes.
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const Artwork &art : kArtwork) {
        const QString file = root.filePath(QLatin1String(art.path));
        // mkpath also succeeds when the folder already exists, so repeated runs and entries that
        // share a folder do not fail here.
        if (!QDir().mkpath(QFileInfo(file).path())) {
            err << "cannot create the folder of " << file << "\n";
            return 1;
        }
        // Straight alpha in the file, as every reader expects.
        const QImage image = art.draw().convertToFormat(QImage::Format_ARGB32);
        // The format is named as PNG rather than guessed from the suffix, and an existing file at
        // the path is replaced.
        if (!image.save(file, "PNG")) {
            err << "cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
