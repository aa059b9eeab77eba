<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Не подтверждено</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Подтверждено</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Несколько выходов</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Swap</source>
        <translation>Обменять</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
</context>
<context>
    <name>OutputsError</name>
    <message>
        <source>Wrong type of file</source>
        <translation>Неверный тип файла</translation>
    </message>
</context>
<context>
    <name>corvanta::app::CorvantaWallet</name>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Неверный адрес BIP21</translation>
    </message>
    <message>
        <source>Invalid path or canceled by user</source>
        <translation>Неверный путь или отменено</translation>
    </message>
</context>
</TS>
