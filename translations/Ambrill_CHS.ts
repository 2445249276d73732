<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>关于 Ambrosk(&amp;A)...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>状态...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>请连接 %s。</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>PSP</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>iPod</source>
        <translation>iPod</translation>
    </message>
    <message>
        <source>Zune</source>
        <translation>Zune</translation>
    </message>
    <message>
        <source>Windows Mobile</source>
        <translation>Windows Mobile</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>Nokia</source>
        <translation>Nokia</translation>
    </message>
    <message>
        <source>Ready to transfer to %s.</source>
        <translation>已准备好传输到 %s。</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>正在查找 iPod...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>未找到 iPod。
请连接您的 iPod，并等待其驱动器挂载完成。</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>未找到 Zune 软件。
请先下载并安装 Zune 软件。</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>没有选择要传输到 %s 的文件。</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>没有传输任何文件。
可能是连接已断开。
您可以重新传输并查看结果。</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>已成功传输 %1 个文件。
%2
您可以稍后传输其余文件。</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>所有文件均已成功传输。
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>请断开 PSP 设备的连接，尽情享受吧。</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>%s 上没有足够的可用空间。
请删除 %s 上的部分文件，或减少要传输的文件。</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>拔下 iPod 之前，请先安全移除它。</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>请将 Zune 连接到您的电脑，并使用 Zune 软件进行同步。</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>确定要删除这些文件吗？</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>传输完成。</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>无法安全移除 PSP：驱动器正忙，或无法连接系统的磁盘服务 (udisks2)。
请先在文件管理器中弹出它，再拔下设备。</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>打开时出错：</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>%2 不支持此文件类型 (%1)。</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>打开 %2 上的文件 %1 时出错。</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>与 %1 的连接已断开。</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>传输已取消。</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>文件错误。</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>文件错误：%1</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>kovMainWidgetClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AboutDlgClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Orvex Software. All rights reserved.</source>
        <translation>Ambrosk 由 Orvex Software 开发并发行。保留所有权利。</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Ambrosk 由 Tamsel Media 开发并发行。保留所有权利。</translation>
    </message>
</context>
<context>
    <name>kovMoveItDlgClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>将所选文件加入队列</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>将所选文件移出队列</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>将队列中的文件发送到其设备</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>停止传输</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>要发送的文件</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>队列中的文件和设备上的文件</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>目标设备</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>传输进度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>CkovMoveItDlg</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>教程</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>从 %1 添加的文件：%2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>未添加：%1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>未发送（已取消）</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>未发送</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>已跳过：设备上已有同名文件。</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>传输已停止。</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>未加入队列</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>已加入队列</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>在设备上</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>无法打开网页浏览器。页面地址：
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>传输完成</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>传输成功的文件</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>传输失败的文件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CDoneDlg</name>
    <message>
        <source>Transfer Finished</source>
        <translation>传输完成</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>传输成功的文件</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>传输失败的文件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>目标设备</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>没有传输任何文件：设备上已有同名文件。</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>传输大小</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>可用空间</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>已用空间</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>PSP 驱动器</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>传输大小</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>可用空间</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>已用空间</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
</context>
<context>
    <name>CIpodDlg</name>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
    <message>
        <source>The iPod's database cannot be read.
Nothing is sent to the iPod, and its database is left as it is.</source>
        <translation>无法读取 iPod 的数据库。
不会向 iPod 发送任何内容，其数据库保持不变。</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>没有 libgpod 无法使用 iPod。
请安装软件包 libgpod4。</translation>
    </message>
</context>
<context>
    <name>IpodDlgClass</name>
    <message>
        <source>iPod:</source>
        <translation>iPod：</translation>
    </message>
</context>
<context>
    <name>ZuneDlgClass</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>传输完成后运行 Zune 软件</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>文件将进入 Zune 软件的媒体库。</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>传输完成后运行 Zune 软件</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>LocalDlgClass</name>
    <message>
        <source>Files on this computer.</source>
        <translation>此电脑上的文件。</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>本地文件夹无需传输。请通过任务启动 Ambrill，以将文件传输到设备。</translation>
    </message>
</context>
<context>
    <name>CommonSettingClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CCommonSetting</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>设置页面</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>传输时如果存在同名文件</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>传输时如果存在同名文件</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>传输完成后</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>保持 iPod 连接</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>安全移除 iPod</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>传输完成后</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>保持 iPod 连接</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>安全移除 iPod</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>传输完成后</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>安全删除 USB 设备</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>保持 USB 设备连接</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>传输完成后</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>安全删除 USB 设备</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>保持 USB 设备连接</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>如何将文件添加到 Zune 媒体库</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>不复制（将 Tamsel 输出文件夹添加到 Zune 监视文件夹）</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>将文件复制到现有的 Zune 监视文件夹</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>如何将文件添加到 Zune 媒体库</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>不复制（将 Tamsel 输出文件夹添加到 Zune 监视文件夹）</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>不复制（将 Orvex 输出文件夹添加到 Zune 监视文件夹）</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>将文件复制到现有的 Zune 监视文件夹</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>请下载并安装 Zune 软件。</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>便携式播放器 (MTP)：文件将传输到播放器的视频文件夹。</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>便携式播放器 (MTP)：文件将传输到播放器的视频文件夹。</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>另一个传输（进程 %1）正在处理排队的文件。请在其完成后重新启动 Ambrosk。</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>将这些文件发送到哪个设备？</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1（就绪）</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1（未连接）</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1（无法读取配置文件）</translation>
    </message>
</context>
</TS>
