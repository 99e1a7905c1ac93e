/*
 * Opens print jobs on a system printer or into a PDF file, and lists the font faces to choose
 * from. A job runs from startDocument through drawing on surface(), with newFrame between pages,
 * to endDocument or abortDocument. Drawing passes through PageSurface, which holds back a page
 * break until something is drawn. A PDF grows under a scratch name and gets its final name only
 * when the document ended well.
 */
#include "platform/qt/qt_printer.h"

#include "platform/qt/font_mapping.h"
#include "platform/qt/qpainter_surface.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <optional>
#include <system_error>

namespace platform::qt {
namespace {

constexpr int kPdfResolution = 300;
// Margin on all four sides of a PDF page; at 300 dots per inch it comes to 75 pixels.
constexpr qreal kPdfUnprintableMillimetres = 6.35;
constexpr const char* kOldFaces[] = {"Helv", "Roman", "Terminal"};

// Printers and fonts need a GUI application object. Where none exists, one is made on the
// offscreen platform, which needs no display. It is static and so stays until the process ends, as
// do the arguments it refers to.
void ensureGuiApplication() {
    if (QCoreApplication::instance() != nullptr)
        return;
    static int argc = 3;
    static char name[] = "tickorax";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    static QGuiApplication application(argc, argv);
    registerFontFaces();
}

// A PDF file that does not exist yet: STEM.pdf, else STEM-2.pdf, ...
std::filesystem::path freePdfPath(const std::filesystem::path& directory, const std::string& stem) {
    // With report.pdf and report-2.pdf present, the stem "report" gives report-3.pdf.
    std::filesystem::path path = directory / (stem + ".pdf");
    std::error_code error;
    for (int n = 2; std::filesystem::exists(path, error); ++n)
        path = directory / (stem + "-" + std::to_string(n) + ".pdf");
    return path;
}

// Passes drawing on to the page surface, starting a new printer page only when something is drawn after
// the previous page ended, so that ending the last page makes no empty one.
class PageSurface : public Surface {
public:
    PageSurface(QPrinter& printer, QPainter& painter) : printer_(printer), inner_(painter) {}

    // Only marks the page as ended. Two calls with no drawing between them make one page break, so
    // a frame without drawing yields no page.
    void endPage() { pending_ = true; }
    int pages() const { return pages_; }

    // Selecting and measuring go straight to the inner surface and start no page; the drawing
    // calls below go through page().
    FontSpec selectFont(const FontSpec& font) override { return inner_.selectFont(font); }
    PenSpec selectPen(const PenSpec& pen) override { return inner_.selectPen(pen); }
    BrushSpec selectBrush(const BrushSpec& brush) override { return inner_.selectBrush(brush); }
    void setTextColor(Color color) override { inner_.setTextColor(color); }
    void setBackgroundColor(Color color) override { inner_.setBackgroundColor(color); }
    void setBackgroundMode(BackgroundMode mode) override { inner_.setBackgroundMode(mode); }
    void setTextAlign(HAlign horizontal, VAlign vertical) override { inner_.setTextAlign(horizontal, vertical); }
    Size textExtent(std::string_view utf8) override { return inner_.textExtent(utf8); }
    TextMetrics textMetrics() override { return inner_.textMetrics(); }
    Size deviceSize() const override { return inner_.deviceSize(); }
    Size resolution() const override { return inner_.resolution(); }

    void textOut(int x, int y, std::string_view utf8) override { page().textOut(x, y, utf8); }
    void rectangle(const Rect& rect) override { page().rectangle(rect); }
    void ellipse(const Rect& rect) override { page().ellipse(rect); }
    void polygon(const std::vector<Point>& points) override { page().polygon(points); }
    void line(Point from, Point to) override { page().line(from, to); }
    void drawBitmap(int x, int y, const Bitmap& bitmap) override { page().drawBitmap(x, y, bitmap); }

private:
    // The painter's begin already opens the first page, so the first drawing only raises the count
    // to 1. After endPage the next drawing calls newPage and makes it 2; an endPage after that
    // leaves it at 2.
    Surface& page() {
        if (pending_) {
            if (pages_ > 0)
                printer_.newPage();
            ++pages_;
            pending_ = false;
        }
        return inner_;
    }

    QPrinter& printer_;
    QPainterSurface inner_;
    bool pending_ = true;
    int pages_ = 0;
};

// One document on one device. An empty file_ marks a system printer, or a PDF job that failed or
// was aborted. surface_ is filled only between a successful startDocument and the end or abort,
// and surface() and newFrame() may be called only in that time.
class QtPrintJob : public PrintJob {
public:
    // A system printer.
    QtPrintJob(const QPrinterInfo& info, std::string port)
        : printer_(info, QPrinter::HighResolution), deviceName_(info.printerName().toStdString()),
          port_(std::move(port)) {
        if (port_.empty())
            port_ = "CUPS";
    }

    // PDF files in `directory`; written under a scratch name and renamed when the job ends.
    QtPrintJob(const std::filesystem::path& directory, const std::string& stem)
        : printer_(QPrinter::HighResolution), deviceName_("PDF"), port_(directory.string()),
          file_(freePdfPath(directory, stem)) {
        // The scratch file, such as report.pdf.part, lies in the same directory, so that the final
        // rename stays within one file system.
        scratch_ = file_;
        scratch_ += ".part";
        printer_.setOutputFileName(QString::fromStdString(scratch_.string()));
        // Set explicitly, because the scratch name does not end in .pdf, from which Qt would
        // choose the format itself.
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setResolution(kPdfResolution);
        printer_.setPageSize(QPageSize(QPageSize::A4));
        printer_.setPageMargins(QMarginsF(kPdfUnprintableMillimetres, kPdfUnprintableMillimetres,
                                          kPdfUnprintableMillimetres, kPdfUnprintableMillimetres),
                                QPageLayout::Millimeter);
    }

    // A job dropped in the middle is aborted, so that its scratch file is removed.
    ~QtPrintJob() override {
        if (surface_ && !finished_)
            abortDocument();
    }

    std::string deviceName() const override { return deviceName_; }
    std::string port() const override { return port_; }
    // The paintable area, not the sheet. For a PDF, A4 of 210 by 297 mm less the margins leaves
    // 197.3 by 284.3 mm, about 2330 by 3358 pixels.
    Size pageSize() const override {
        const QRect area = printer_.pageLayout().paintRectPixels(printer_.resolution());
        return {area.width(), area.height()};
    }
    Size resolution() const override { return {printer_.resolution(), printer_.resolution()}; }

    // The printer's own default font: a ten-pitch face of twelve points.
    TextMetrics defaultFontMetrics() override {
        const int dpi = printer_.resolution();
        // Twelve points are a sixth of an inch and ten pitch is ten characters to the inch: 50 and
        // 30 pixels at 300 dots per inch. Passing the printer makes Qt measure at its resolution,
        // not the screen's.
        const QFontMetrics metrics(toQFont({"Terminal", dpi / 6, dpi / 10}), &printer_);
        return {metrics.height(), metrics.ascent(), metrics.descent(), metrics.averageCharWidth(), metrics.leading()};
    }

    bool startDocument(std::string_view documentName) override {
        printer_.setDocName(QString::fromUtf8(documentName.data(), static_cast<qsizetype>(documentName.size())));
        // The directory is made only here, so a job that is opened but never started leaves none
        // behind.
        if (!file_.empty()) {
            std::error_code error;
            std::filesystem::create_directories(file_.parent_path(), error);
        }
        // On failure surface_ stays empty, and the destructor then has nothing to abort.
        if (!painter_.begin(&printer_))
            return false;
        surface_.emplace(printer_, painter_);
        return true;
    }
    Surface& surface() override { return *surface_; }
    void newFrame() override { surface_->endPage(); }

    bool endDocument() override {
        finished_ = true;
        // The count is saved before the surface goes, since pageCount() reads it afterwards. The
        // surface goes before the painter it draws with is ended.
        pages_ = surface_ ? surface_->pages() : 0;
        surface_.reset();
        const bool ended = painter_.end();
        if (file_.empty())
            return ended;
        std::error_code error;
        if (ended)
            std::filesystem::rename(scratch_, file_, error);
        // If writing or renaming failed, the scratch file is removed and outputFile() becomes
        // empty, so the caller is not given a path without a document.
        if (!ended || error) {
            std::filesystem::remove(scratch_, error);
            file_.clear();
            return false;
        }
        return true;
    }

    void abortDocument() override {
        finished_ = true;
        pages_ = 0;
        if (surface_) {
            surface_.reset();
            // A system printer is told to drop the job while the painter is still active. For a
            // PDF, removing the scratch file below does the same.
            if (file_.empty())
                printer_.abort();
            painter_.end();
        }
        if (!file_.empty()) {
            std::error_code error;
            std::filesystem::remove(scratch_, error);
            file_.clear();
        }
    }

    // Counts pages that were drawn on, not calls of newFrame: live while the document is open,
    // afterwards the saved number, which is 0 after an abort.
    int pageCount() const override { return surface_ ? surface_->pages() : pages_; }
    std::filesystem::path outputFile() const override { return file_; }

private:
    // Declared before painter_ and surface_, which use it, so that it is destroyed after them.
    QPrinter printer_;
    QPainter painter_;
    std::optional<PageSurface> surface_;
    std::string deviceName_;
    std::string port_;
    std::filesystem::path file_;
    std::filesystem::path scratch_;
    bool finished_ = false;
    int pages_ = 0;
};

} // namespace

std::unique_ptr<PrintJob> QtPrinter::open(const PrintRequest& request) {
    // Has to come before the first use of QPrinterInfo or QPrinter.
    ensureGuiApplication();
    const PrinterTarget& target = request.target;
    switch (target.kind) {
    case PrinterTarget::Kind::named: {
        const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(target.name));
        // A printer asked for by name is not replaced by another: the caller gets nullptr. Only
        // the system default falls back to a PDF, in fallbackDirectory, when there is no default
        // printer.
        if (info.isNull())
            return nullptr;
        return std::make_unique<QtPrintJob>(info, target.port);
    }
    case PrinterTarget::Kind::pdfDirectory:
        return std::make_unique<QtPrintJob>(target.directory, request.fileStem);
    case PrinterTarget::Kind::systemDefault:
        break;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull())
        return std::make_unique<QtPrintJob>(info, target.port);
    return std::make_unique<QtPrintJob>(request.fallbackDirectory, request.fileStem);
}

// The installed families come first, in Qt's order; an old face is appended only if no family has
// exactly that name, so it is not listed twice.
std::vector<std::string> QtPrinter::fontFaces() {
    ensureGuiApplication();
    std::vector<std::string> faces;
    for (const QString& family : QFontDatabase::families())
        faces.push_back(family.toStdString());
    // The layout's own faces stay choosable, whatever they are mapped to.
    for (const char* face : kOldFaces)
        if (std::ranges::find(faces, face) == faces.end())
            faces.emplace_back(face);
    return faces;
}

} // namespace platform::qt
