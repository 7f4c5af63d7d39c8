# The grid of the power and energy trend chart's display options, for
# views/common/forms/make_options_ui.py: the first eleven quantity rows of
# the list's options (the quantities that have plots), a line, the
# statistics and OK.
import os
import runpy

_list = runpy.run_path(os.path.join(os.path.dirname(__file__), 'powerlistoptions_table.py'),
                       init_globals={'box': box, 'button': button, 'line': line})

FORM = {
    'class': 'PowerEnergyTrendsDisplayOptionsDialog',
    'title': '显示选择',
    'columns': 4,
    'size': (490, 289),
    'rows': _list['QUANTITY_ROWS'][:11] + [
        line('line'),
        _list['STATISTICS'] + [button('pushButton', '确定')],
    ],
}
