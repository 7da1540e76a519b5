<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>Zelk</name>
    <message>
        <source>Copy</source>
        <comment>The one item of the result's context menu</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>A flag's tooltip: %1 country, %2 currency code, %3 amount</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>A flag's tooltip when the amount cannot be converted: %1 country, %2 currency code</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ctrl+Down: next currency</source>
        <comment>Tooltip line: the key that chooses the next currency</comment>
        <translation>Ctrl+Seta para baixo: moeda seguinte</translation>
    </message>
    <message>
        <source>Ctrl+Up: previous currency</source>
        <comment>Tooltip line: the key that chooses the previous currency</comment>
        <translation>Ctrl+Seta para cima: moeda anterior</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>Country name</comment>
        <translation>Itália</translation>
    </message>
    <message>
        <source>Belgium</source>
        <comment>Country name</comment>
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>Country name</comment>
        <translation>Alemanha</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>Country name</comment>
        <translation>Espanha</translation>
    </message>
    <message>
        <source>France</source>
        <comment>Country name</comment>
        <translation>França</translation>
    </message>
    <message>
        <source>Ireland</source>
        <comment>Country name</comment>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <comment>Country name</comment>
        <translation>Luxemburgo</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <comment>Country name</comment>
        <translation>Países Baixos</translation>
    </message>
    <message>
        <source>Austria</source>
        <comment>Country name</comment>
        <translation>Áustria</translation>
    </message>
    <message>
        <source>Portugal</source>
        <comment>Country name</comment>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Finland</source>
        <comment>Country name</comment>
        <translation>Finlândia</translation>
    </message>
    <message>
        <source>Amount in euro</source>
        <comment>Accessible name of the euro amount field</comment>
        <translation>Montante em euros</translation>
    </message>
    <message>
        <source>Amount in national currency</source>
        <comment>Accessible name of the national amount field</comment>
        <translation>Montante em moeda nacional</translation>
    </message>
    <message>
        <source>Flags</source>
        <comment>Accessible name of the picture of the eleven flags</comment>
        <translation>Bandeiras</translation>
    </message>
    <message>
        <source>Euro entry</source>
        <comment>Accessible name of the euro-sign button, which switches to euro entry</comment>
        <translation>Introdução em euros</translation>
    </message>
    <message>
        <source>Result in national currency</source>
        <comment>Accessible description of the national result</comment>
        <translation>Resultado em moeda nacional</translation>
    </message>
    <message>
        <source>Currency code</source>
        <comment>Accessible description of the currency code, which switches to national entry</comment>
        <translation>Código da moeda</translation>
    </message>
    <message>
        <source>Result in euro</source>
        <comment>Accessible description of the euro result</comment>
        <translation>Resultado em euros</translation>
    </message>
    <message>
        <source>Contact</source>
        <comment>Accessible description of the contact line</comment>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>%1 by the regulation: rate %2, %3</source>
        <comment>A result's tooltip: %1 amount and currency code by Council Regulation (EC) No 1103/97, %2 official rate, %3 rounding rule</comment>
        <translation>%1 segundo o regulamento: taxa %2, %3</translation>
    </message>
    <message>
        <source>%1 by the regulation (differs): rate %2, %3</source>
        <comment>The same when the window's result is another figure</comment>
        <translation>%1 segundo o regulamento (difere): taxa %2, %3</translation>
    </message>
    <message>
        <source>rounded to the cent</source>
        <comment>Rounding rule of a result's tooltip: euro amounts</comment>
        <translation>arredondado ao cêntimo</translation>
    </message>
    <message>
        <source>rounded to the hundredth</source>
        <comment>Rounding rule of a result's tooltip: currencies with a sub-unit (pfennig, centime, penny, cent, groschen, penni)</comment>
        <translation>arredondado à centésima</translation>
    </message>
    <message>
        <source>rounded to the whole lira</source>
        <comment>Rounding rule of a result's tooltip: Italian lira</comment>
        <translation>arredondado à lira inteira</translation>
    </message>
    <message>
        <source>rounded to the whole peseta</source>
        <comment>Rounding rule of a result's tooltip: Spanish peseta</comment>
        <translation>arredondado à peseta inteira</translation>
    </message>
    <message>
        <source>rounded to the whole escudo</source>
        <comment>Rounding rule of a result's tooltip: Portuguese escudo</comment>
        <translation>arredondado ao escudo inteiro</translation>
    </message>
    <message>
        <source>rounded to the whole franc</source>
        <comment>Rounding rule of a result's tooltip: Belgian and Luxembourg franc</comment>
        <translation>arredondado ao franco inteiro</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>QAccessibleActionInterface</name>
    <message>
        <source>Press</source>
        <comment>What a screen reader offers to do with a button or with the currency code</comment>
        <translation>Premir</translation>
    </message>
</context>
</TS>
