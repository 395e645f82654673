#pragma once

#include <cstdint>

namespace rt {

// What changed on a window, a control or a menu item, as the model tells its presenter. One
// enumerator stands for every property of that name, whichever class declares it (Width of a
// window and of a control alike); a class ties it to its member and its design-list key in its
// kProperties declarations (Property.h). The last group names changes of a list box's rows, which
// are not properties.
enum class PropertyId : uint8_t {
    // Control
    Name,
    Index,
    TabPanelIndex,
    // RectControl
    Left,
    Top,
    Width,
    Height,
    LockLeft,
    LockTop,
    LockRight,
    LockBottom,
    TabIndex,
    TabStop,
    Visible,
    Enabled,
    HelpTag,
    AutoDeactivate,
    InitialParent,
    // TextStyle
    TextFont,
    TextSize,
    TextUnit,
    Bold,
    Italic,
    Underline,
    // Label, TextEdit
    Text,
    TextAlign,
    TextColor,
    MultiLine,
    Selectable,
    Transparent,
    DataSource,
    DataField,
    Border,
    Password,
    UseFocusRing,
    BackColor,
    Format,
    CueText,
    Mask,
    ReadOnly,
    LimitText,
    AcceptTabs,
    Alignment,
    AutomaticallyCheckSpelling,
    // Buttons
    Caption,
    CaptionAlign,
    CaptionPlacement,
    CaptionDelta,
    IconAlign,
    IconDX,
    IconDY,
    Bevel,
    HasMenu,
    HasBackColor,
    Value,
    MenuValue,
    ButtonType,
    AcceptFocus,
    Default,
    Cancel,
    ButtonStyle,
    // Canvas
    Backdrop,
    DoubleBuffer,
    EraseBackground,
    // Listbox
    ColumnCount,
    ColumnWidths,
    HasHeading,
    InitialValue,
    HeadingIndex,
    ScrollBarHorizontal,
    ScrollBarVertical,
    GridLinesHorizontal,
    GridLinesVertical,
    DefaultRowHeight,
    ScrollWidth_,  // "_ScrollWidth"
    Hierarchical,
    EnableDrag,
    EnableDragReorder,
    RequiresSelection,
    SelectionType,
    ColumnsResizable,
    AutoHideScrollbars,
    // Timer
    Mode,
    Period,
    // Window
    Placement,
    MinWidth,
    MinHeight,
    MaxWidth,
    MaxHeight,
    Frame,
    Composite,
    Title,
    FullScreen,
    MenuBarVisible,
    CloseButton,
    Resizeable,
    LiveResize,
    MaximizeButton,
    MinimizeButton,
    MacProcId,
    // MenuItem
    KeyboardShortcut,
    AutoEnable,

    // A list box's rows, named by what they touched so that a view mirrors a long list in time
    // proportional to the change.
    Headings,        // the column headings were replaced
    Rows,            // every row was replaced: emptied, or set from the initial value
    RowAdded,        // one row was appended at the end
    Cells,           // the text of a cell of an existing row
    Selection,       // which rows are selected
    ScrollPosition,  // the row shown at the top
};

// The font settings that every control showing text has (TextStyle): a presenter applies them
// as one font, whichever of them changed.
constexpr bool IsFontProperty(PropertyId id) {
    switch (id) {
        case PropertyId::TextFont:
        case PropertyId::TextSize:
        case PropertyId::TextUnit:
        case PropertyId::Bold:
        case PropertyId::Italic:
        case PropertyId::Underline:
            return true;
        default:
            return false;
    }
}

}  // namespace rt
