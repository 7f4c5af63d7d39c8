#!/usr/bin/env python3
"""Writes an options dialog that is only a grid of check boxes from its table.

The display options of the measurement views are boxes in a grid: one per
quantity and phase, a line, the statistics and the OK button. A family keeps
its grid as a table (a Python file defining FORM, see views/vah/vahoptions_table.py)
and this script writes the Designer form from it, so object names, texts,
order and looks stay in one readable place and every family's dialog has the
same fixed look:

- a phase box keeps its colour band (the left half of a gradient over its
  background in the phase colour; the gradient ends at x2 = 0.5 of the box's
  width unless the table's 'band_x2' or the box's x2 gives another) and its
  indicator is drawn explicitly, white with a frame and a tick when checked:
  a background on a QCheckBox otherwise turns the indicator into the same
  black square whether ticked or not;
- the dialog takes its size from the layout, so no text is cut, unless the
  table gives a fixed size of its own; the dialog's class then keeps that
  size, larger only where its boxes need more (keepFormSize in
  views/common/checkboxgriddialog.h).

Run: python3 views/common/forms/make_options_ui.py TABLE.py OUT.ui
     python3 views/common/forms/make_options_ui.py --check TABLE.py OUT.ui
(--check: exit 1 when OUT.ui is not what the table gives.)

FORM = {
    'class': 'VAHDisplayOptionsDialog',   # class and object name of the dialog
    'title': '显示选择',                   # window title (translated in the class's context)
    'icon': ':/mainwindow/images/x.png',   # optional window icon
    'columns': 4,                          # grid width, for lines
    'size': (490, 162),                    # optional fixed size (else the layout's)
    'band_x2': '0.37',                     # optional end of the bands' gradient (else 0.5)
    'rows': [                              # grid rows, top to bottom
        [box('checkBoxUaRms', 'A 电压有效值', band='A'), None, ...],
        line('line'),
        [box('checkBoxMax', '最大值'), button('pushButton', '确定', min_height=20)],
    ],
}
A cell is None (empty), box(name, text, band=None, checked=True, span=1, x2=None)
(x2: this box's own gradient end instead of the form's),
button(name, text, min_width=0, min_height=0, max_width=0, span=1), label(name, text),
combo(name, items, current=0, width=0) (a fixed width when width > 0) or
row(name, cells) (the cells side by side in one grid cell); `span` is the
number of grid columns a box or button covers. Bands: 'A', 'B', 'C', 'N'.
"""
import os
import runpy
import sys
from xml.sax.saxutils import escape

BANDS = {'A': (255, 255, 0), 'B': (0, 255, 0), 'C': (255, 0, 0), 'N': (182, 182, 182)}
TICK = ':/mainwindow/images/checkMark.png'


def box(name, text, band=None, checked=True, span=1, x2=None):
    return {'kind': 'box', 'name': name, 'text': text, 'band': band, 'checked': checked, 'span': span, 'x2': x2}


def button(name, text, min_width=0, min_height=0, max_width=0, span=1):
    return {'kind': 'button', 'name': name, 'text': text, 'min_width': min_width, 'min_height': min_height,
            'max_width': max_width, 'span': span}


def line(name):
    return {'kind': 'line', 'name': name}


def label(name, text):
    return {'kind': 'label', 'name': name, 'text': text}


def combo(name, items, current=0, width=0):
    return {'kind': 'combo', 'name': name, 'items': items, 'current': current, 'width': width}


def row(name, cells):
    return {'kind': 'row', 'name': name, 'cells': cells}


def band_sheet(band, x2):
    r, g, b = BANDS[band]
    colour = 'rgba(%d, %d, %d, 255)' % (r, g, b)
    return ('QCheckBox { background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:%s, y2:0, '
            'stop:0 %s, stop:0.495 %s, stop:0.505 rgba(0, 0, 0, 0), stop:1 rgba(0, 0, 0, 0)); }\n'
            'QCheckBox::indicator { width: 11px; height: 11px; border: 1px solid rgb(90, 90, 90); '
            'background-color: rgb(255, 255, 255); }\n'
            'QCheckBox::indicator:checked { image: url(%s); }' % (x2, colour, colour, TICK))


class Writer:
    def __init__(self):
        self.lines = []
        self.depth = 0

    def open(self, tag, attrs=''):
        self.lines.append(' ' * self.depth + '<%s%s>' % (tag, attrs))
        self.depth += 1

    def close(self, tag):
        self.depth -= 1
        self.lines.append(' ' * self.depth + '</%s>' % tag)

    def leaf(self, text):
        self.lines.append(' ' * self.depth + text)

    def prop(self, name, value):
        self.open('property', ' name="%s"' % name)
        self.leaf(value)
        self.close('property')


def string(text, notr=False):
    return '<string%s>%s</string>' % (' notr="true"' if notr else '', escape(text))


def cell_xml(w, cell, form):
    if cell['kind'] == 'box':
        w.open('widget', ' class="QCheckBox" name="%s"' % cell['name'])
        if cell['band']:
            x2 = cell['x2'] or form.get('band_x2', '0.5')
            w.prop('styleSheet', string(band_sheet(cell['band'], x2), True))
        w.prop('text', string(cell['text']))
        w.prop('checked', '<bool>%s</bool>' % ('true' if cell['checked'] else 'false'))
        w.close('widget')
    elif cell['kind'] == 'label':
        w.open('widget', ' class="QLabel" name="%s"' % cell['name'])
        w.prop('text', string(cell['text']))
        w.prop('alignment', '<set>Qt::AlignCenter</set>')
        w.close('widget')
    elif cell['kind'] == 'combo':
        w.open('widget', ' class="QComboBox" name="%s"' % cell['name'])
        if cell['width']:
            for size in ('minimumSize', 'maximumSize'):
                w.prop(size, '<size><width>%d</width><height>%d</height></size>'
                       % (cell['width'], 0 if size == 'minimumSize' else 16777215))
        if cell['current']:
            w.prop('currentIndex', '<number>%d</number>' % cell['current'])
        for item in cell['items']:
            w.open('item')
            w.prop('text', string(item))
            w.close('item')
        w.close('widget')
    elif cell['kind'] == 'row':
        w.open('layout', ' class="QHBoxLayout" name="%s"' % cell['name'])
        for sub in cell['cells']:
            w.open('item')
            cell_xml(w, sub, form)
            w.close('item')
        w.close('layout')
    elif cell['kind'] == 'button':
        w.open('widget', ' class="QPushButton" name="%s"' % cell['name'])
        if cell['min_width'] or cell['min_height']:
            w.prop('minimumSize', '<size><width>%d</width><height>%d</height></size>'
                   % (cell['min_width'], cell['min_height']))
        if cell.get('max_width'):
            w.prop('maximumSize', '<size><width>%d</width><height>16777215</height></size>' % cell['max_width'])
        w.prop('text', string(cell['text']))
        w.close('widget')
    else:
        raise ValueError('unknown cell %r' % (cell,))


def form_xml(form):
    w = Writer()
    w.leaf('<?xml version="1.0" encoding="UTF-8"?>')
    w.open('ui', ' version="4.0"')
    w.leaf('<class>%s</class>' % form['class'])
    w.open('widget', ' class="QDialog" name="%s"' % form['class'])
    if form.get('size'):
        width, height = form['size']
        w.prop('geometry', '<rect><x>0</x><y>0</y><width>%d</width><height>%d</height></rect>' % (width, height))
        for size in ('minimumSize', 'maximumSize'):
            w.prop(size, '<size><width>%d</width><height>%d</height></size>' % (width, height))
    w.prop('windowTitle', string(form['title']))
    if form.get('icon'):
        w.prop('windowIcon', '<iconset><normaloff>%s</normaloff>%s</iconset>' % (form['icon'], form['icon']))
    w.open('layout', ' class="QGridLayout" name="gridLayout"')
    # Without a size of its own the dialog is exactly as large as its boxes
    # need, so no text is cut.
    if not form.get('size'):
        w.prop('sizeConstraint', '<enum>QLayout::SetFixedSize</enum>')
    for r, row in enumerate(form['rows']):
        if isinstance(row, dict):
            if row['kind'] != 'line':
                raise ValueError('a whole row is a line: %r' % (row,))
            w.open('item', ' row="%d" column="0" colspan="%d"' % (r, form['columns']))
            w.open('widget', ' class="Line" name="%s"' % row['name'])
            w.prop('orientation', '<enum>Qt::Horizontal</enum>')
            w.close('widget')
            w.close('item')
            continue
        for c, cell in enumerate(row):
            if cell is None:
                continue
            span = cell.get('span', 1)
            w.open('item', ' row="%d" column="%d"%s' % (r, c, ' colspan="%d"' % span if span > 1 else ''))
            cell_xml(w, cell, form)
            w.close('item')
    w.close('layout')
    w.close('widget')
    w.leaf('<resources/>')
    w.leaf('<connections/>')
    w.close('ui')
    return '\n'.join(w.lines) + '\n'


def load_form(table_path):
    helpers = {'box': box, 'button': button, 'line': line, 'label': label, 'combo': combo, 'row': row}
    return runpy.run_path(table_path, init_globals=helpers)['FORM']


def main(argv):
    check = '--check' in argv
    args = [a for a in argv if a != '--check']
    if len(args) != 2:
        sys.stderr.write(__doc__)
        return 2
    table, out = args
    text = form_xml(load_form(table))
    if check:
        with open(out, encoding='utf-8') as f:
            if f.read() != text:
                sys.stderr.write('%s is not what %s gives: run %s %s %s\n'
                                 % (out, table, os.path.relpath(__file__), table, out))
                return 1
        return 0
    with open(out, 'w', encoding='utf-8') as f:
        f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
