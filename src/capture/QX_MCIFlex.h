#pragma once

#include "platform/Colour.h"
#include "platform/PropertyBag.h"
#include "platform/UserControl.h"
#include "record/RecordLibrary.h"

#include <QTimer>

class QLabel;

namespace quorlen {

/// The audio capture control: the capture library behind properties, methods and one event.
///
/// Its back colour is the state light of the device: green once the library has accepted the
/// device, red while it captures, the button face after a close.
class QX_MCIFlex : public UserControl {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "QUORLEN.QX_MCIFlex")
    Q_CLASSINFO("Members", "Interval OpenDevice CloseDevice StereoMode FromByte ToByte LeftVol RightVol "
                           "CurrentSize DataString GetDataString OpenFile SaveToFile FileName PlaySigment "
                           "GetInfo MicOpen LineinOpen")
    Q_PROPERTY(int Interval READ Interval WRITE setInterval)
    Q_PROPERTY(short StereoMode READ StereoMode WRITE setStereoMode)
    Q_PROPERTY(int FromByte READ FromByte WRITE setFromByte)
    Q_PROPERTY(int ToByte READ ToByte WRITE setToByte)
    Q_PROPERTY(short LeftVol READ LeftVol WRITE refuseAssignment)
    Q_PROPERTY(short RightVol READ RightVol WRITE refuseAssignment)
    Q_PROPERTY(int CurrentSize READ CurrentSize WRITE refuseAssignment)
    Q_PROPERTY(QString DataString READ DataString WRITE setDataString)
    Q_PROPERTY(QString FileName READ FileName WRITE setFileName)
    Q_PROPERTY(bool MicOpen READ MicOpen WRITE setMicOpen)
    Q_PROPERTY(bool LineinOpen READ LineinOpen WRITE setLineinOpen)

public:
    QX_MCIFlex(RecordLibrary& library, HostMode mode, QWidget* parent = nullptr);

    /// Milliseconds between two meterings; 0 keeps the metering timer silent.
    qint32 Interval() const { return Timer1.interval(); }
    void setInterval(qint32 milliseconds);

    /// Above 0, the next open asks for stereo.
    qint16 StereoMode() const { return m_fields.StereoMode; }
    void setStereoMode(qint16 mode) { assign(m_fields.StereoMode, mode, "StereoMode"); }

    /// The first and last capture position of the window. Refused in the designer.
    qint32 FromByte() const { return m_fields.FromByte; }
    qint32 ToByte() const { return m_fields.ToByte; }
    void setFromByte(qint32 position) { assignAtRunTime(m_fields.FromByte, position, "FromByte"); }
    void setToByte(qint32 position) { assignAtRunTime(m_fields.ToByte, position, "ToByte"); }

    /// As last metered. A late-bound assignment is always refused.
    qint16 LeftVol() const { return m_fields.LeftVol; }
    qint16 RightVol() const { return m_fields.RightVol; }
    qint32 CurrentSize() const { return m_fields.CurrentSize; }

    /// The sample window, one Latin-1 character for each byte, or else the last error or status
    /// text. Refused in the designer.
    QString DataString() const { return m_fields.DataString; }
    void setDataString(const QString& text) { assignAtRunTime(m_fields.DataString, text, "DataString"); }

    QString FileName() const { return m_fields.FileName; }
    void setFileName(const QString& path) { assign(m_fields.FileName, path, "FileName"); }

    /// The input switches. Refused in the designer.
    bool MicOpen() const { return m_fields.MicOpen; }
    bool LineinOpen() const { return m_fields.LineinOpen; }
    void setMicOpen(bool on);
    void setLineinOpen(bool on);

    /// Both let pending messages run.
    Q_INVOKABLE void OpenDevice();
    Q_INVOKABLE void CloseDevice();

    /// Puts the window into DataString. Throws error 5 for one that starts well behind CurrentSize.
    Q_INVOKABLE void GetDataString();

    /// Refreshes CurrentSize and the two levels. Throws error 6 for a level beyond 16 bits.
    Q_INVOKABLE void GetInfo();

    /// Writes the window, less its last position, to FileName and reports through ErrorMCI.
    Q_INVOKABLE void SaveToFile();

    /// Part of the interface, and without effect.
    Q_INVOKABLE void OpenFile() {}
    Q_INVOKABLE void PlaySigment() {}

    void UserControl_InitProperties();
    void UserControl_ReadProperties(const PropertyBag& bag);
    void UserControl_WriteProperties(PropertyBag& bag) const;

signals:
    /// DataString holds the text: "** ERROR..." for an error, "* ..." for a status.
    void ErrorMCI();

private:
    /// Each starts at its default in the property bag.
    struct Fields {
        bool MicOpen = false;
        bool LineinOpen = false;
        qint16 StereoMode = 0;
        qint32 FromByte = 0;
        qint32 ToByte = 0;
        qint16 LeftVol = 0;
        qint16 RightVol = 0;
        qint32 CurrentSize = 0;
        QString DataString;
        QString FileName;
    };

    template <typename SomeFields, typename Visitor>
    static void forEachBagField(SomeFields& fields, Visitor visit);

    void Timer1_Timer();
    void setTimer(bool enabled, qint32 milliseconds);
    void setBackColour(ColourValue value);
    void report(const QString& text);
    bool initialiseDevice();
    void startCapture();
    QByteArray readWindow(qint64 length, qint32 end);

    RecordLibrary& m_library;
    Fields m_fields;
    bool DeviceOpen = false;
    QTimer Timer1; ///< the metering timer; runs while it is enabled and has an interval
    bool m_timerEnabled = true;
    QLabel* Image1; ///< the control's picture, framed by the back colour
};

} // namespace quorlen
