#pragma once

#include "graph/GraphHistory.h"
#include "graph/GraphPicture.h"
#include "platform/Printer.h"
#include "platform/PropertyBag.h"
#include "platform/UserControl.h"

#include <QPointer>

namespace quorlen {

/// The graph control: a history of values drawn as a curve against three level lines, red above
/// the reference level and green elsewhere. It does not scroll; its owner empties it with RESET.
class VPlot : public UserControl {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "QUORLEN.VPlot")
    Q_CLASSINFO("Members",
                "Appearance BackColor BorderColor CurrentY FillColor ForeColor ScaleMode MIN_val "
                "MAX_val Value Max_places RESET LOW_prs MID_prs HIGH_prs ANALYZE BP_Level Border1 "
                "Border2 BorderStyle CurrentX ClearLast Tip Pointing CurValue ConFrom ConTo ToPrinter "
                "PrinterX PrinterY PrinterHeight PrinterWidth Title AutoRedraw PrintDest Picture")
    Q_PROPERTY(short Appearance READ Appearance CONSTANT)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(float CurrentY READ CurrentY WRITE setCurrentY)
    Q_PROPERTY(int FillColor READ FillColor WRITE setFillColor)
    Q_PROPERTY(int ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(short ScaleMode READ ScaleMode WRITE setScaleMode)
    Q_PROPERTY(float MIN_val READ MIN_val WRITE setMIN_val)
    Q_PROPERTY(float MAX_val READ MAX_val WRITE setMAX_val)
    Q_PROPERTY(float Value READ Value WRITE setValue)
    Q_PROPERTY(short Max_places READ Max_places WRITE setMax_places)
    Q_PROPERTY(float LOW_prs READ LOW_prs WRITE refuseAssignment)
    Q_PROPERTY(float MID_prs READ MID_prs WRITE refuseAssignment)
    Q_PROPERTY(float HIGH_prs READ HIGH_prs WRITE refuseAssignment)
    Q_PROPERTY(short BP_Level READ BP_Level WRITE setBP_Level)
    Q_PROPERTY(short Border1 READ Border1 WRITE setBorder1)
    Q_PROPERTY(short Border2 READ Border2 WRITE setBorder2)
    Q_PROPERTY(short BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(float CurrentX READ CurrentX WRITE setCurrentX)
    Q_PROPERTY(QString Tip READ Tip WRITE setTip)
    Q_PROPERTY(QVariant Pointing READ Pointing WRITE setPointing)
    Q_PROPERTY(QVariant CurValue READ CurValue WRITE setCurValue)
    Q_PROPERTY(short ConFrom READ ConFrom WRITE setConFrom)
    Q_PROPERTY(short ConTo READ ConTo WRITE setConTo)
    Q_PROPERTY(QVariant PrinterX READ PrinterX WRITE setPrinterX)
    Q_PROPERTY(QVariant PrinterY READ PrinterY WRITE setPrinterY)
    Q_PROPERTY(QVariant PrinterHeight READ PrinterHeight WRITE setPrinterHeight)
    Q_PROPERTY(QVariant PrinterWidth READ PrinterWidth WRITE setPrinterWidth)
    Q_PROPERTY(QVariant Title READ Title WRITE setTitle)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE setAutoRedraw)
    Q_PROPERTY(QObject* PrintDest READ PrintDest WRITE setPrintDest)
    Q_PROPERTY(QImage Picture READ Picture WRITE setPicture)

public:
    VPlot(Printer& printer, HostMode mode, QWidget* parent = nullptr);

    /// 1, for three-dimensional.
    qint16 Appearance() const { return 1; }

    // Kept by the picture. BorderColor is the colour of the reference level's line.
    ColourValue BackColor() const { return Picture1->BackColor(); }
    ColourValue BorderColor() const { return Picture1->referenceLineColour(); }
    ColourValue FillColor() const { return Picture1->FillColor(); }
    qint16 ScaleMode() const { return Picture1->ScaleMode(); }
    qint16 BorderStyle() const { return Picture1->BorderStyle(); }
    bool AutoRedraw() const { return Picture1->AutoRedraw(); }
    QImage Picture() const { return Picture1->Picture(); }
    void setBackColor(ColourValue value);
    void setBorderColor(ColourValue value);
    void setFillColor(ColourValue value);
    void setScaleMode(qint16 mode);
    void setBorderStyle(qint16 style);
    void setAutoRedraw(bool on);
    void setPicture(const QImage& picture);

    // Only stored and saved. CurrentY is refused in the designer.
    float CurrentX() const { return m_fields.CurrentX; }
    float CurrentY() const { return m_fields.CurrentY; }
    ColourValue ForeColor() const { return m_fields.ForeColor; }
    QObject* PrintDest() const { return m_fields.PrintDest; }
    void setCurrentX(float x) { assign(m_fields.CurrentX, x, "CurrentX"); }
    void setCurrentY(float y) { assignAtRunTime(m_fields.CurrentY, y, "CurrentY"); }
    void setForeColor(ColourValue value) { assign(m_fields.ForeColor, value, "ForeColor"); }
    void setPrintDest(QObject* object) { assign(m_fields.PrintDest, object, "PrintDest"); }

    // The values at the bottom and top edges, and the places across. Setting an edge repaints; a
    // MAX_val that leaves no range is stored and then throws error 11.
    float MIN_val() const { return m_fields.MIN_val; }
    float MAX_val() const { return m_fields.MAX_val; }
    qint16 Max_places() const { return m_fields.Max_places; }
    void setMIN_val(float value);
    void setMAX_val(float value);
    void setMax_places(qint16 places) { assign(m_fields.Max_places, places, "Max_places"); }

    /// Setting it appends the value, capped at 20000, and draws it. Refused in the designer.
    float Value() const { return m_fields.Value; }
    void setValue(float value);

    // The reference level and the two border levels. Setting one moves its line and recolours
    // nothing; without a range it is stored and then throws error 11.
    qint16 BP_Level() const { return m_fields.BP_Level; }
    qint16 Border1() const { return m_fields.Border1; }
    qint16 Border2() const { return m_fields.Border2; }
    void setBP_Level(qint16 level);
    void setBorder1(qint16 level);
    void setBorder2(qint16 level);

    // The two places that the connection line joins. Setting one repaints.
    qint16 ConFrom() const { return m_fields.ConFrom; }
    qint16 ConTo() const { return m_fields.ConTo; }
    void setConFrom(qint16 place);
    void setConTo(qint16 place);

    // As ANALYZE last found them. A late-bound assignment is always refused.
    float LOW_prs() const { return m_fields.LOW_prs; }
    float MID_prs() const { return m_fields.MID_prs; }
    float HIGH_prs() const { return m_fields.HIGH_prs; }

    // The tooltip's prefix, and the place and value that it last showed.
    QString Tip() const { return m_fields.Tip; }
    QVariant Pointing() const { return m_fields.Pointing; }
    QVariant CurValue() const { return m_fields.CurValue; }
    void setTip(const QString& prefix) { assign(m_fields.Tip, prefix, "Tip"); }
    void setPointing(const QVariant& place) { assign(m_fields.Pointing, place, "Pointing"); }
    void setCurValue(const QVariant& value) { assign(m_fields.CurValue, value, "CurValue"); }

    // Where ToPrinter draws, and the text of its title cell. Each holds a number or a text.
    QVariant PrinterX() const { return m_fields.PrinterX; }
    QVariant PrinterY() const { return m_fields.PrinterY; }
    QVariant PrinterHeight() const { return m_fields.PrinterHeight; }
    QVariant PrinterWidth() const { return m_fields.PrinterWidth; }
    QVariant Title() const { return m_fields.Title; }
    void setPrinterX(const QVariant& x) { assign(m_fields.PrinterX, x, "PrinterX"); }
    void setPrinterY(const QVariant& y) { assign(m_fields.PrinterY, y, "PrinterY"); }
    void setPrinterHeight(const QVariant& size) { assign(m_fields.PrinterHeight, size, "PrinterHeight"); }
    void setPrinterWidth(const QVariant& size) { assign(m_fields.PrinterWidth, size, "PrinterWidth"); }
    void setTitle(const QVariant& title) { assign(m_fields.Title, title, "Title"); }

    /// Empties the history and the picture and removes the markers.
    Q_INVOKABLE void RESET();

    /// Works out the three shares; on an empty history they stay as they are.
    Q_INVOKABLE void ANALYZE();

    /// Drops the last value and repaints.
    Q_INVOKABLE void ClearLast();

    /// Draws on the printer's current page. Each call leaves the title cell's width added to
    /// PrinterX and taken from PrinterWidth.
    Q_INVOKABLE void ToPrinter();

    void UserControl_InitProperties();
    void UserControl_ReadProperties(const PropertyBag& bag);
    void UserControl_WriteProperties(PropertyBag& bag) const;

signals:
    void Click();
    void DblClick();

protected:
    bool event(QEvent* event) override;

private:
    struct Fields {
        QPointer<QObject> PrintDest;
        QVariant Title = QString();
        QVariant PrinterX = 0;
        QVariant PrinterY = 0;
        QVariant PrinterHeight = 0;
        QVariant PrinterWidth = 0;
        qint16 ConFrom = 0;
        qint16 ConTo = 0;
        QVariant Pointing = 0;
        QVariant CurValue = 0;
        QString Tip;
        float CurrentX = 0;
        qint16 BP_Level = 0;
        qint16 Border1 = 0;
        qint16 Border2 = 0;
        float CurrentY = 0;
        ColourValue ForeColor = 0;
        float MIN_val = 0;
        float MAX_val = 0;
        float Value = 0;
        qint16 Max_places = 0;
        float LOW_prs = 0;
        float MID_prs = 0;
        float HIGH_prs = 0;
    };
    struct BagKey;

    void Picture1_MouseDown(Qt::MouseButton button, float x);
    void Picture1_MouseMove(float x);
    void UserControl_Resize();
    void RedrawGraph();

    void requireRange() const;
    double heightOf(double value) const;
    QPointF pointOf(int place, double value) const;
    void updateStepX();
    void startPen();
    void clearForNewRange();
    void drawStroke(int place, double value);
    void drawHistory();
    void drawConnection();
    void moveLine(GraphPicture::LevelLine line, qint16 level);

    Printer& m_printer;
    Fields m_fields;
    GraphHistory m_history;
    float StepX = 0;        ///< the width of one place, as last worked out
    GraphPicture* Picture1; ///< the drawing surface
};

} // namespace quorlen
