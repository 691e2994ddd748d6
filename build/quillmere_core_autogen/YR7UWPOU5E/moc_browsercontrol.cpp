/****************************************************************************
** Meta object code from reading C++ file 'browsercontrol.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../platform/browsercontrol.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'browsercontrol.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

// Describes TBrowserControl to Qt at run time and carries its signals in both directions. An
// emission packs the addresses of its arguments into an array and hands it, with the signal's
// index, to QMetaObject::activate. A call by number enters through qt_metacall, which lets QWidget
// take its own ids first and passes the rest to qt_static_metacall, where the same array layout is
// unpacked. The tables, the switch, the index lookup and the emitting bodies share one order of
// signals, 0 to 4, so a change in one place alone would reach the wrong signal.
QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
// Fifteen pairs of offset and length come first, then the fifteen strings they point to. Each
// array has room for the closing zero, so a name of 15 characters takes 16.
struct qt_meta_stringdata_TBrowserControl_t {
    uint offsetsAndSizes[30];
    char stringdata0[16];
    char stringdata1[12];
    char stringdata2[1];
    char stringdata3[10];
    char stringdata4[8];
    char stringdata5[8];
    char stringdata6[6];
    char stringdata7[10];
    char stringdata8[15];
    char stringdata9[16];
    char stringdata10[4];
    char stringdata11[14];
    char stringdata12[6];
    char stringdata13[16];
    char stringdata14[6];
};
// Stored offsets count from the start of the whole struct, so the size of the pair table is added.
// With 4-byte uints that is 120, and the entry (16, 11) is stored as 136 and 11.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_TBrowserControl_t::offsetsAndSizes) + ofs), len 
// Each offset is the one before plus its length plus one for the closing zero: 0 + 15 + 1 = 16,
// then 16 + 11 + 1 = 28. The integer table below names strings by their position here, so entries
// can't be reordered alone.
Q_CONSTINIT static const qt_meta_stringdata_TBrowserControl_t qt_meta_stringdata_TBrowserControl = {
    {
        QT_MOC_LITERAL(0, 15),  // "TBrowserControl"
        QT_MOC_LITERAL(16, 11),  // "OnLoadStart"
        QT_MOC_LITERAL(28, 0),  // ""
        QT_MOC_LITERAL(29, 9),  // "IBrowser*"
        QT_MOC_LITERAL(39, 7),  // "browser"
        QT_MOC_LITERAL(47, 7),  // "IFrame*"
        QT_MOC_LITERAL(55, 5),  // "frame"
        QT_MOC_LITERAL(61, 9),  // "OnLoadEnd"
        QT_MOC_LITERAL(71, 14),  // "httpStatusCode"
        QT_MOC_LITERAL(86, 15),  // "OnAddressChange"
        QT_MOC_LITERAL(102, 3),  // "url"
        QT_MOC_LITERAL(106, 13),  // "OnTitleChange"
        QT_MOC_LITERAL(120, 5),  // "title"
        QT_MOC_LITERAL(126, 15),  // "OnStatusMessage"
        QT_MOC_LITERAL(142, 5)   // "value"
    },
    "TBrowserControl",
    "OnLoadStart",
    "",
    "IBrowser*",
    "browser",
    "IFrame*",
    "frame",
    "OnLoadEnd",
    "httpStatusCode",
    "OnAddressChange",
    "url",
    "OnTitleChange",
    "title",
    "OnStatusMessage",
    "value"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// Positions in this table are counted in integers. The header takes 14, so the methods start at
// 14; five of them at six integers each end at 44, where the first parameter list starts. A list
// holds the return type, the argument types and the argument names: 1 + 2 + 2 = 5, so the second
// starts at 49. A type with the high bit set is given by name, as an index into the strings: 3 is
// "IBrowser*". The metatype offsets advance by one plus the argument count: 1, 4, 8, 12, 15.
Q_CONSTINIT static const uint qt_meta_data_TBrowserControl[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       5,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       5,       // signalCount

 // signals: name, argc, parameters, tag, flags, initial metatype offsets
       1,    2,   44,    2, 0x06,    1 /* Public */,
       7,    3,   49,    2, 0x06,    4 /* Public */,
       9,    3,   56,    2, 0x06,    8 /* Public */,
      11,    2,   63,    2, 0x06,   12 /* Public */,
      13,    2,   68,    2, 0x06,   15 /* Public */,

 // signals: parameters
    QMetaType::Void, 0x80000000 | 3, 0x80000000 | 5,    4,    6,
    QMetaType::Void, 0x80000000 | 3, 0x80000000 | 5, QMetaType::Int,    4,    6,    8,
    QMetaType::Void, 0x80000000 | 3, 0x80000000 | 5, QMetaType::QString,    4,    6,   10,
    QMetaType::Void, 0x80000000 | 3, QMetaType::QString,    4,   12,
    QMetaType::Void, 0x80000000 | 3, QMetaType::QString,    4,   14,

       0        // eod
};

// The link to QWidget's meta object lets lookups of names and indexes go on into the base classes.
// The type list has the class itself at 0, then for each signal its return type and arguments,
// which is the order the metatype offsets above rely on. False_type lets an entry stand for a type
// that is not complete here.
Q_CONSTINIT const QMetaObject TBrowserControl::staticMetaObject = { {
    QMetaObject::SuperData::link<QWidget::staticMetaObject>(),
    qt_meta_stringdata_TBrowserControl.offsetsAndSizes,
    qt_meta_data_TBrowserControl,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_TBrowserControl_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<TBrowserControl, std::true_type>,
        // method 'OnLoadStart'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<IBrowser *, std::false_type>,
        QtPrivate::TypeAndForceComplete<IFrame *, std::false_type>,
        // method 'OnLoadEnd'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<IBrowser *, std::false_type>,
        QtPrivate::TypeAndForceComplete<IFrame *, std::false_type>,
        QtPrivate::TypeAndForceComplete<int, std::false_type>,
        // method 'OnAddressChange'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<IBrowser *, std::false_type>,
        QtPrivate::TypeAndForceComplete<IFrame *, std::false_type>,
        QtPrivate::TypeAndForceComplete<const QString &, std::false_type>,
        // method 'OnTitleChange'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<IBrowser *, std::false_type>,
        QtPrivate::TypeAndForceComplete<const QString &, std::false_type>,
        // method 'OnStatusMessage'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        QtPrivate::TypeAndForceComplete<IBrowser *, std::false_type>,
        QtPrivate::TypeAndForceComplete<const QString &, std::false_type>
    >,
    nullptr
} };

// Serves two requests that use _a differently: for a call, the arguments start at _a[1]; for a
// lookup, _a[0] receives the index and _a[1] points to a member function pointer. Here _id is
// already relative to this class.
void TBrowserControl::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<TBrowserControl *>(_o);
        (void)_t;
        // An id outside 0 to 4 does nothing.
        switch (_id) {
        case 0: _t->OnLoadStart((*reinterpret_cast< std::add_pointer_t<IBrowser*>>(_a[1])),(*reinterpret_cast< std::add_pointer_t<IFrame*>>(_a[2]))); break;
        case 1: _t->OnLoadEnd((*reinterpret_cast< std::add_pointer_t<IBrowser*>>(_a[1])),(*reinterpret_cast< std::add_pointer_t<IFrame*>>(_a[2])),(*reinterpret_cast< std::add_pointer_t<int>>(_a[3]))); break;
        // The string is read in place through its pointer and bound to the signal's const
        // reference, so unpacking makes no copy.
        case 2: _t->OnAddressChange((*reinterpret_cast< std::add_pointer_t<IBrowser*>>(_a[1])),(*reinterpret_cast< std::add_pointer_t<IFrame*>>(_a[2])),(*reinterpret_cast< std::add_pointer_t<QString>>(_a[3]))); break;
        case 3: _t->OnTitleChange((*reinterpret_cast< std::add_pointer_t<IBrowser*>>(_a[1])),(*reinterpret_cast< std::add_pointer_t<QString>>(_a[2]))); break;
        case 4: _t->OnStatusMessage((*reinterpret_cast< std::add_pointer_t<IBrowser*>>(_a[1])),(*reinterpret_cast< std::add_pointer_t<QString>>(_a[2]))); break;
        default: ;
        }
    } else if (_c == QMetaObject::IndexOfMethod) {
        // Used when a connection names its signal by member pointer. Without a match the result is
        // left as the caller set it.
        int *result = reinterpret_cast<int *>(_a[0]);
        {
            using _t = void (TBrowserControl::*)(IBrowser * , IFrame * );
            // The alias spells out the exact signature, so both sides of the comparison have the
            // same member pointer type.
            if (_t _q_method = &TBrowserControl::OnLoadStart; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 0;
                return;
            }
        }
        {
            using _t = void (TBrowserControl::*)(IBrowser * , IFrame * , int );
            if (_t _q_method = &TBrowserControl::OnLoadEnd; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 1;
                return;
            }
        }
        {
            using _t = void (TBrowserControl::*)(IBrowser * , IFrame * , const QString & );
            if (_t _q_method = &TBrowserControl::OnAddressChange; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 2;
                return;
            }
        }
        {
            using _t = void (TBrowserControl::*)(IBrowser * , const QString & );
            if (_t _q_method = &TBrowserControl::OnTitleChange; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 3;
                return;
            }
        }
        {
            using _t = void (TBrowserControl::*)(IBrowser * , const QString & );
            if (_t _q_method = &TBrowserControl::OnStatusMessage; *reinterpret_cast<_t *>(_a[1]) == _q_method) {
                *result = 4;
                return;
            }
        }
    }
}

// An object may carry a meta object of its own, set at run time, which then takes precedence over
// the static one.
const QMetaObject *TBrowserControl::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

// Casts by class name, compared by content and not by address. A name that isn't this class goes
// up to QWidget, and null gives null.
void *TBrowserControl::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_TBrowserControl.stringdata0))
        return static_cast<void*>(this);
    return QWidget::qt_metacast(_clname);
}

// Ids count through the whole inheritance chain, base classes first. QWidget subtracts its own
// methods, and a negative result means that it, or a base of it, has dealt with the call. If 3 is
// left, OnTitleChange is emitted and -2 returned.
int TBrowserControl::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    _id = QWidget::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 5)
            qt_static_metacall(this, _c, _id, _a);
        // Subtracted even when the id was not handled here, so that a derived class gets it
        // relative to its own methods: 7 becomes 2.
        _id -= 5;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // An empty QMetaType answers that there is no argument type to register for these signals.
        if (_id < 5)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 5;
    }
    return _id;
}

// SIGNAL 0
void TBrowserControl::OnLoadStart(IBrowser * _t1, IFrame * _t2)
{
    // Slot 0 is for a return value and stays null, as the signal returns void. The other entries
    // point to this function's parameters, so the array holds good only until activate returns.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    // The index is relative to this class and must equal the one that the lookup in
    // qt_static_metacall reports for this signal.
    QMetaObject::activate(this, &staticMetaObject, 0, _a);
}

// SIGNAL 1
void TBrowserControl::OnLoadEnd(IBrowser * _t1, IFrame * _t2, int _t3)
{
    // The status code also travels by address, and case 1 of the switch reads it back as an int
    // from _a[3].
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 1, _a);
}

// SIGNAL 2
void TBrowserControl::OnAddressChange(IBrowser * _t1, IFrame * _t2, const QString & _t3)
{
    // _t3 is a reference, so its address is that of the caller's string: directly connected slots
    // read that very object.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t3))) };
    QMetaObject::activate(this, &staticMetaObject, 2, _a);
}

// SIGNAL 3
void TBrowserControl::OnTitleChange(IBrowser * _t1, const QString & _t2)
{
    // Without a frame argument the string moves up to _a[2], where case 3 expects it.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 3, _a);
}

// SIGNAL 4
void TBrowserControl::OnStatusMessage(IBrowser * _t1, const QString & _t2)
{
    // Same layout as for OnTitleChange; only the index passed to activate tells the two signals
    // apart.
    void *_a[] = { nullptr, const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t1))), const_cast<void*>(reinterpret_cast<const void*>(std::addressof(_t2))) };
    QMetaObject::activate(this, &staticMetaObject, 4, _a);
}
// Restores the warning settings saved at the top, which ends the silence on deprecated uses.
QT_WARNING_POP
QT_END_MOC_NAMESPACE
